#!/usr/bin/python3
"""One settings file in a folder that two users share, each with a window on it.

    shared_settings_file_test.py DAYTAB SETTINGS_FILE_USER [unittest arguments]

Two window processes (settings_file_user: the real window, started as
`daytab --settings FILE` starts it and driven by Qt Test events), each with
a home, data and configuration folder of its own, open the same file, each
marks another holiday and saves: the file ends with both, as the real
program's `--list` reads it.  Run as root, the two are the unprivileged users
nobody and 4242 (the machine's own rights keep them apart); as any user, also
two processes of that one user.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

DAYTAB = None
USER_TOOL = None
NOBODY = 65534
OTHER_USER = 4242


def settings(dates):
    """The text of a settings file with Saturday and Sunday off and the (year, month, day) holidays."""
    lines = ["--- Weekends ----------", "true", *["false"] * 5, "true", "--- Holidays ----------",
             str(len(dates)), *[f"{m}/{d}/{y}" for y, m, d in sorted(dates)]]
    return "".join(line + "\r\n" for line in lines)



def reachable_by_others(path):
    """Whether a user other than the owner may run `path`: every folder above it open to all (o+x)."""
    folder = os.path.dirname(os.path.abspath(path))
    while True:
        if not os.stat(folder).st_mode & 0o001:
            return False
        parent = os.path.dirname(folder)
        if parent == folder:
            return True
        folder = parent

class Window:
    """A settings_file_user process as `uid`, with folders of its own under `home`."""

    def __init__(self, path, home, uid, make=True):
        if make:
            os.makedirs(home, mode=0o700)
            for folder in ("data", "config", "runtime"):
                os.mkdir(os.path.join(home, folder), 0o700)
        for root, folders, _ in os.walk(home):
            for name in [root, *[os.path.join(root, f) for f in folders]]:
                os.chown(name, uid, uid)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home, "LC_ALL": "C.UTF-8",
               "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_RUNTIME_DIR": os.path.join(home, "runtime"), "QT_QPA_PLATFORM": "offscreen"}
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"]
        extra = {} if uid == os.geteuid() else {"user": uid, "group": uid, "extra_groups": []}
        self.process = subprocess.Popen([USER_TOOL, "--settings", path], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env,
                                        cwd=home, **extra)
        ready = self.process.stdout.readline()
        if ready != "ready\n":
            self.process.kill()
            raise AssertionError(f"the window did not start: {ready!r} {self.process.stderr.read()}")

    def command(self, line):
        """The question asked, and the title and holidays that the window shows after `line`."""
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        asked = self.process.stdout.readline()
        shown = self.process.stdout.readline()
        if not asked.startswith("asked: "):
            raise AssertionError(f"{line}: {asked!r} {shown!r} {self.process.stderr.read()}")
        title, _, holidays = shown.rstrip("\n").partition(" |")
        return asked[len("asked: "):].rstrip("\n"), title, holidays.split()

    def recent(self):
        """The recent settings files that the window keeps."""
        self.process.stdin.write("recent\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline().rstrip("\n").split("\t")
        if line[0] != "recent:":
            raise AssertionError(f"recent: {line!r} {self.process.stderr.read()}")
        return line[1:]

    def quit(self):
        self.process.communicate("quit\n", timeout=60)
        return self.process.returncode


class SharedFileTest(unittest.TestCase):
    """Two windows on one settings file, and the list of recent files across a restart."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        os.chmod(self.folder, 0o755)
        # The team's folder, which both may write to.
        self.shared = os.path.join(self.folder, "team")
        os.mkdir(self.shared)
        os.chmod(self.shared, 0o777)
        self.path = os.path.join(self.shared, "team.dat")
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            if window.process.poll() is None:
                window.process.kill()
                window.process.wait()
        shutil.rmtree(self.folder)

    def listed(self):
        done = subprocess.run([DAYTAB, "--settings", self.path, "--list"], capture_output=True, text=True,
                              env={**os.environ, "LC_ALL": "C.UTF-8"}, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return [line.split("\t")[0] for line in done.stdout.splitlines()]

    def both_save(self, first_uid, second_uid):
        with open(self.path, "w", newline="") as f:
            f.write(settings([(2024, 3, 1)]))
        os.chmod(self.path, 0o666)
        first = Window(self.path, os.path.join(self.folder, "first"), first_uid)
        self.windows.append(first)
        second = Window(self.path, os.path.join(self.folder, "second"), second_uid)
        self.windows.append(second)

        self.assertEqual(first.command("mark 2024-03-13")[1:], ("DAYTAB \u2013 team.dat*", ["2024-03-01", "2024-03-13"]))
        self.assertEqual(first.command("save"), ("-", "DAYTAB \u2013 team.dat", ["2024-03-01", "2024-03-13"]))
        self.assertEqual(second.command("mark 2024-03-20")[1:], ("DAYTAB \u2013 team.dat*", ["2024-03-01", "2024-03-20"]))
        # The second finds the first one's holiday in the file, and merges.
        asked, title, holidays = second.command("save")
        self.assertEqual(asked, "\u2068team.dat\u2069 holds 1 holiday that this window has not read.")
        self.assertEqual((title, holidays), ("DAYTAB \u2013 team.dat", ["2024-03-01", "2024-03-13", "2024-03-20"]))
        self.assertEqual(self.listed(), ["2024-03-01", "2024-03-13", "2024-03-20"])
        self.assertEqual(os.stat(self.path).st_uid, second_uid, "the second Save did not write the file")
        # Neither wrote a settings file of its own.
        for name in ("first", "second"):
            self.assertEqual(os.listdir(os.path.join(self.folder, name, "data")), [])
        self.assertEqual((first.quit(), second.quit()), (0, 0))

    @unittest.skipUnless(os.geteuid() == 0, "only root may start processes as other users")
    def test_two_users_each_add_a_holiday_and_save(self):
        if not reachable_by_others(USER_TOOL):
            self.skipTest("other users cannot reach the program (a folder above it is closed to them, "
                          "as mktemp -d makes it)")
        self.both_save(NOBODY, OTHER_USER)

    def test_two_processes_of_one_user_each_add_a_holiday_and_save(self):
        self.both_save(os.geteuid(), os.geteuid())

    def test_recent_files_are_kept_across_a_restart(self):
        home = os.path.join(self.folder, "home")
        other = os.path.join(self.shared, "other.dat")
        for path in (self.path, other):
            with open(path, "w", newline="") as f:
                f.write(settings([(2024, 3, 1)]))
        first = Window(self.path, home, os.geteuid(), make=True)
        self.windows.append(first)
        self.assertEqual(first.recent(), [self.path])
        self.assertEqual(first.quit(), 0)
        # The program started again, on another file: the list is the user's.
        again = Window(other, home, os.geteuid(), make=False)
        self.windows.append(again)
        self.assertEqual(again.recent(), [other, self.path])
        self.assertEqual(again.quit(), 0)
        self.assertTrue(os.path.isfile(os.path.join(home, "config", "daytab", "daytab.conf")))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    DAYTAB = os.path.abspath(sys.argv[1])
    USER_TOOL = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
