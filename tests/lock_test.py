#!/usr/bin/python3
"""One writer of the data file at a time, through the real executable.

    lock_test.py DAYTAB FAULT_LIBRARY [unittest arguments]

Pairs of --import runs started together into one data file (and an
import beside --set-region or --remove-before); an import
stopped while it holds the lock (the fault library stops it at the sync of
its new file), which another import waits for and then reports, and which,
once killed, leaves a lock that the next import takes over; and the files
beside the data file and the export, which an import and an export leave
alone but for the program's own stale temporary files.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

DAYTAB = None
FAULT_LIBRARY = None


def environment(**extra):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C", LANG="C")
    env.update(extra)
    if "LD_PRELOAD" in extra:
        # A program built with AddressSanitizer wants its runtime to come
        # first among the loaded libraries; the fault library is loaded first.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    return env


def calendar(dates):
    """An iCalendar file with one whole-day event on each (year, month, day)."""
    events = "".join(f"BEGIN:VEVENT\r\nUID:{y}{m:02}{d:02}\r\nDTSTART;VALUE=DATE:{y}{m:02}{d:02}\r\n"
                     "END:VEVENT\r\n" for y, m, d in dates)
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n"


def settings(dates):
    lines = ["--- Weekends ----------", "true", *["false"] * 5, "true", "--- Holidays ----------",
             str(len(dates)), *[f"{m}/{d}/{y}" for y, m, d in sorted(dates)]]
    return "".join(line + "\r\n" for line in lines)


def holidays(path):
    """The dates a data file lists, read here on its own terms; fails on a torn file."""
    with open(path, newline="") as f:
        lines = f.read().split("\r\n")
    assert lines[0] == "--- Weekends ----------" and lines[8] == "--- Holidays ----------", lines
    count = int(lines[9])
    assert lines[10 + count:] == [""], f"the file goes on after its {count} dates: {lines}"
    result = set()
    for line in lines[10:10 + count]:
        m, d, y = (int(part) for part in line.split("/"))
        result.add((y, m, d))
    assert len(result) == count, lines
    return result


def lock_holders(path):
    """The processes that /proc/locks names as holding a lock on the file."""
    st = os.stat(path)
    holders = []
    with open("/proc/locks") as locks:
        for line in locks:
            fields = line.split()
            if "->" in fields:
                continue
            major, minor, inode = fields[5].split(":")
            if int(inode) == st.st_ino and (int(major, 16), int(minor, 16)) == (os.major(st.st_dev),
                                                                                  os.minor(st.st_dev)):
                holders.append(int(fields[4]))
    return holders


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


class LockTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="daytab-lock-")
        self.data = os.path.join(self.folder.name, "daytab.dat")
        self.first = [(2027, 1, 4), (2027, 5, 3)]
        self.second = [(2027, 3, 26), (2027, 12, 27)]
        self.kept = [(2027, 7, 1)]
        for name, dates in (("first.ics", self.first), ("second.ics", self.second)):
            write(os.path.join(self.folder.name, name), calendar(dates))

    def tearDown(self):
        self.folder.cleanup()

    def start(self, args, **env):
        run = subprocess.Popen([DAYTAB, "--settings", self.data, *args], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, env=environment(**env))
        self.addCleanup(run.stdout.close)
        self.addCleanup(run.stderr.close)
        return run

    def importing(self, name, **env):
        return self.start(["--import", os.path.join(self.folder.name, name), "--years", "2027-2027"], **env)

    def test_simultaneous_imports_keep_both_files(self):
        failures = []
        for pair in range(200):
            write(self.data, settings(self.kept))
            runs = [self.importing("first.ics"), self.importing("second.ics")]
            results = [run.communicate(timeout=60) + (run.returncode,) for run in runs]
            for out, err, status in results:
                if status != 0:
                    failures.append(f"pair {pair}: exit {status}: {err}")
            found = holidays(self.data)
            expected = set(self.kept + self.first + self.second)
            if found != expected:
                failures.append(f"pair {pair}: the file lists {sorted(found)}, not {sorted(expected)}")
            if failures:
                break
        self.assertEqual(failures, [])
        self.assertEqual(sorted(os.listdir(self.folder.name)), ["daytab.dat", "first.ics", "second.ics"])

    def test_simultaneous_import_and_set_region_keep_both(self):
        failures = []
        for pair in range(50):
            write(self.data, settings(self.kept))
            runs = [self.importing("first.ics"), self.start(["--set-region", "de-by"])]
            results = [run.communicate(timeout=60) + (run.returncode,) for run in runs]
            failures += [f"pair {pair}: exit {status}: {err}" for out, err, status in results if status != 0]
            # Both changes, the import's dates and the region, are in the file.
            want = (settings(self.kept + self.first) + "--- Region ----------\r\nDE-BY\r\n").encode()
            if read_bytes(self.data) != want:
                failures.append(f"pair {pair}: the file holds {read_bytes(self.data)!r}")
            if failures:
                break
        self.assertEqual(failures, [])

    def test_simultaneous_import_and_remove_before_keep_both(self):
        failures = []
        old = [(2026, 6, 1), (2026, 12, 24)]
        for pair in range(50):
            write(self.data, settings(old + self.kept))
            runs = [self.importing("first.ics"), self.start(["--remove-before", "2027-01-01"])]
            results = [run.communicate(timeout=60) + (run.returncode,) for run in runs]
            failures += [f"pair {pair}: exit {status}: {err}" for out, err, status in results if status != 0]
            # The import's dates are kept, and the old ones gone, whichever ran first.
            found = holidays(self.data)
            if found != set(self.kept + self.first):
                failures.append(f"pair {pair}: the file lists {sorted(found)}")
            if failures:
                break
        self.assertEqual(failures, [])

    def test_held_lock_is_reported_and_a_killed_holders_lock_taken_over(self):
        write(self.data, settings(self.kept))
        before = read_bytes(self.data)
        # The first import stops at the sync of its new file, with the lock held.
        holder = self.importing("first.ics", LD_PRELOAD=FAULT_LIBRARY,
                                DAYTAB_FAULT=f"call=sync,mode=stop,count=1,dir={self.folder.name}")
        _, status = os.waitpid(holder.pid, os.WUNTRACED)
        self.assertTrue(os.WIFSTOPPED(status), status)
        try:
            # A lock held by a live program: reported once the wait is over,
            # and nothing written.
            started = time.monotonic()
            waiting = [self.importing("second.ics"), self.start(["--set-region", "DE"]),
                       self.start(["--remove-before", "2030-01-01"])]
            for run in waiting:
                out, err = run.communicate(timeout=60)
                self.assertGreaterEqual(time.monotonic() - started, 5.0)
                self.assertEqual(run.returncode, 1, err)
                self.assertEqual(out, "")
                self.assertIn(f"\u2068daytab.dat\u2069 is being saved by another program (PID {holder.pid}).", err)
            self.assertEqual(read_bytes(self.data), before)
            # Reading never waits for the lock.
            adding = self.start(["--add", "1", "2027-06-30"])
            out, err = adding.communicate(timeout=60)
            self.assertEqual((adding.returncode, out), (0, "2027-07-02\n"), err)
        finally:
            holder.kill()
            holder.wait()
        # The killed holder wrote nothing, and its lock went with it: the
        # next import finds it free at once, and no lock file was ever made.
        self.assertEqual(read_bytes(self.data), before)
        self.assertEqual(lock_holders(self.data), [])
        after = self.importing("second.ics")
        out, err = after.communicate(timeout=60)
        self.assertEqual(after.returncode, 0, err)
        self.assertEqual(holidays(self.data), set(self.kept + self.second))
        self.assertEqual([name for name in os.listdir(self.folder.name) if name.endswith(".lock")], [])


    def test_files_beside_the_targets_survive_import_and_export(self):
        """Backups and look-alikes beside the data file and the export stay;
        only the program's own stale temporary files go."""
        write(self.data, settings(self.kept))
        folder = self.folder.name
        kept = ["daytab.dat.backup", "daytab.dat.before", "daytab.dat.origin", "daytab.dat.AbCdEf",
                "holidays.ics.rescue", ".daytab.dat.daytab-tmp-young1"]
        stale = [".daytab.dat.daytab-tmp-Old123", ".holidays.ics.daytab-tmp-Old123"]
        an_hour_ago = time.time() - 3600
        for name in kept + stale:
            write(os.path.join(folder, name), "theirs\r\n")
            if name != ".daytab.dat.daytab-tmp-young1":
                os.utime(os.path.join(folder, name), (an_hour_ago, an_hour_ago))
        imported = self.importing("first.ics")
        out, err = imported.communicate(timeout=60)
        self.assertEqual(imported.returncode, 0, err)
        exported = self.start(["--export", os.path.join(folder, "holidays.ics")])
        out, err = exported.communicate(timeout=60)
        self.assertEqual(exported.returncode, 0, err)
        self.assertEqual(sorted(os.listdir(folder)),
                         sorted(kept + ["daytab.dat", "first.ics", "second.ics", "holidays.ics"]))
        for name in kept:
            self.assertEqual(read_bytes(os.path.join(folder, name)), b"theirs\r\n", name)
        self.assertEqual(holidays(self.data), set(self.kept + self.first))


if __name__ == "__main__":
    DAYTAB, FAULT_LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
