#!/usr/bin/python3
"""Times programs as a user starts them: from exec to their first frame with
text on an X server.

    first_text_frame.py ROUNDS RESULTS PROGRAMS.json

PROGRAMS.json lists the programs:
    [{"name": ..., "files": [paths...], "argv": [file name, arguments...]}, ...]
The first program's window size is taken from one start before the rounds
(not counted); "{width}" and "{height}" in the others' arguments become that
size.

Runs an Xvfb of its own (white root window, DAMAGE extension) and, in each
round, starts every program once, in an order that turns by one each round.
Each start is as a user's first start of a program they have just copied:
the program's files are copied into a fresh folder and dropped from the page
cache again (fsync, then POSIX_FADV_DONTNEED), so that they are read from the
disk, while the system's libraries, Qt's among them, stay as warm as on a
desktop in use.  FIRST_FRAME_WARM=1 in the environment leaves the copies in
the page cache instead.  The program runs from that folder with
DISPLAY set, QT_* unset and an XDG_RUNTIME_DIR of its own.

The time runs from just before posix_spawn to the DAMAGE event after which
the program's top-level window, read back with GetImage, first holds text:
at least TEXT_PIXELS nearly black pixels.  The resident memory is read from
/proc at that moment; then the program is killed.

Writes RESULTS/first-frame.json (every time in ms, every RSS, the load
average before and after) and RESULTS/first-frame-NAME.ppm (the frame found
in the first round), and prints "size W H", "load BEFORE AFTER" (1-minute
load averages) and one line per program: name, median ms, median RSS KiB.
"""

import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

import numpy
from Xlib import X, display, error
from Xlib.ext import damage

TEXT_PIXELS = 20          # nearly black pixels that make a frame one with text
DARK = 0x40               # a pixel whose channels are all below this is nearly black
TIMEOUT_S = 30.0
WARM = os.environ.get("FIRST_FRAME_WARM") == "1"


def start_xvfb():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-wr",
         "-nolisten", "tcp", "+extension", "DAMAGE", "-noreset"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise SystemExit("first_text_frame.py: Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return server, ":" + number.decode().strip()


def fresh_copy(files, parent, warm):
    folder = tempfile.mkdtemp(dir=parent)
    for path in files:
        target = os.path.join(folder, os.path.basename(path))
        shutil.copy2(path, target)
        if warm:
            continue
        fd = os.open(target, os.O_RDONLY)
        try:
            os.fsync(fd)
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        finally:
            os.close(fd)
    return folder


def text_frame(window, width, height):
    """The window's pixels (rows of RGB) when they hold text, else None."""
    image = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
    pixels = numpy.frombuffer(image.data, numpy.uint8).reshape(height, width, 4)[:, :, 2::-1]
    if numpy.count_nonzero(pixels.max(axis=2) < DARK) < TEXT_PIXELS:
        return None
    return pixels


def write_ppm(path, pixels):
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (pixels.shape[1], pixels.shape[0]))
        out.write(numpy.ascontiguousarray(pixels).tobytes())


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


class Screen:
    def __init__(self, name):
        self.display = display.Display(name)
        if not self.display.has_extension("DAMAGE"):
            raise SystemExit("first_text_frame.py: the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.root = self.display.screen().root
        # New top-level windows, and every drawing on the screen.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.display.sync()
        self.notify = self.display.extension_event.DamageNotify

    def first_text_frame(self, argv, env, folder, frame_file=None):
        """Starts argv[0] from folder; returns (ms to the first frame with
        text, RSS KiB then, the window's width and height), and writes that
        frame to frame_file when given."""
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()
        mapped = []
        start = time.monotonic()
        pid = os.posix_spawn(os.path.join(folder, argv[0]), argv, env)
        try:
            while True:
                left = start + TIMEOUT_S - time.monotonic()
                if left <= 0:
                    raise SystemExit(f"first_text_frame.py: {argv[0]} showed no text in {TIMEOUT_S:.0f} s")
                if not self.display.pending_events():
                    select.select([self.display.fileno()], [], [], left)
                drawn = False
                while self.display.pending_events():
                    event = self.display.next_event()
                    if event.type == X.MapNotify and event.event == self.root:
                        mapped.append(event.window)
                    elif event.type == self.notify:
                        drawn = True
                if not drawn or not mapped:
                    continue
                at = time.monotonic()
                for window in mapped:
                    try:
                        geometry = window.get_geometry()
                        pixels = text_frame(window, geometry.width, geometry.height)
                    except (error.BadMatch, error.BadWindow, error.BadDrawable):
                        continue
                    if pixels is not None:
                        result = (at - start) * 1000, resident_kib(pid), geometry.width, geometry.height
                        if frame_file:
                            write_ppm(frame_file, pixels)
                        return result
        finally:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            shutil.rmtree(folder, ignore_errors=True)
            self.display.sync()


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    rounds, results, programs_path = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    with open(programs_path) as listing:
        programs = json.load(listing)
    server, name = start_xvfb()
    runtime = tempfile.TemporaryDirectory(prefix="first-frame-runtime-")
    try:
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_") and k != "WAYLAND_DISPLAY"}
        env.update(DISPLAY=name, XDG_RUNTIME_DIR=runtime.name)
        screen = Screen(name)
        copies = os.path.join(results, "copies")
        os.makedirs(copies, exist_ok=True)

        def start(program, frame_file=None):
            folder = fresh_copy(program["files"], copies, WARM)
            return screen.first_text_frame(program["argv"], env, folder, frame_file)

        # Not counted: the size for the others, and the fonts' and the
        # server's caches as they are after any earlier program.
        _, _, width, height = start(programs[0])
        for program in programs:
            program["argv"] = [a.format(width=width, height=height) for a in program["argv"]]
        times = {p["name"]: [] for p in programs}
        memory = {p["name"]: [] for p in programs}
        load_before = load_average()
        for round_number in range(rounds):
            for i in range(len(programs)):
                program = programs[(i + round_number) % len(programs)]
                frame = os.path.join(results, f"first-frame-{program['name']}.ppm") if round_number == 0 else None
                ms, kib, _, _ = start(program, frame)
                times[program["name"]].append(ms)
                memory[program["name"]].append(kib)
        load_after = load_average()
        with open(os.path.join(results, "first-frame.json"), "w") as out:
            json.dump({"width": width, "height": height, "rounds": rounds, "load": [load_before, load_after],
                       "ms": times, "rss_kib": memory}, out, indent=1)
        print(f"size {width} {height}")
        print(f"load {load_before:.2f} {load_after:.2f}")
        for program in programs:
            n = program["name"]
            print(f"{n} {statistics.median(times[n]):.3f} {statistics.median(memory[n]):.0f}")
    finally:
        server.terminate()
        server.wait()
        runtime.cleanup()


if __name__ == "__main__":
    main()
