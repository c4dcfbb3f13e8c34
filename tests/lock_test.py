#!/usr/bin/python3
"""One writer of the settings file at a time, through the real executable.

    lock_test.py DAYTAB FAULT_LIBRARY [unittest arguments]

Pairs of --import runs started together into one settings file (and an
import beside --set-region or --remove-before); an import
stopped while it holds the lock (the fault library stops it at the sync of
its new file), which another import waits for and then reports, and which,
once killed, leaves a lock that the next import takes over; and the files
beside the settings file and the export, which an import and an export leave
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
# How many pairs the pair tests start: DAYTAB_LOCK_PAIRS, 200 under the
# label "slow".
PAIRS = int(os.environ.get("DAYTAB_LOCK_PAIRS", "40"))
NOBODY = 65534
INTRUDER = 4242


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
    """The dates a settings file lists, read here on its own terms; fails on a torn file."""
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

    def start(self, args, data=None, user=None, **env):
        """The program on the settings file (self.data unless `data`), as `user`
        (a uid, with the group of that number and no others) when given."""
        switch = {} if user is None else dict(user=user, group=user, extra_groups=[])
        run = subprocess.Popen([DAYTAB, "--settings", data or self.data, *args], stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, env=environment(**env), **switch)
        self.addCleanup(run.stdout.close)
        self.addCleanup(run.stderr.close)
        return run

    def importing(self, name, data=None, user=None, **env):
        return self.start(["--import", os.path.join(self.folder.name, name), "--years", "2027-2027"], data, user,
                          **env)

    def skip_unless_nobody_may_run_the_program(self):
        """Under root the tests of other users run the program as nobody,
        who needs to reach it (a build tree in a private home folder is out
        of reach)."""
        try:
            probe = subprocess.run([DAYTAB, "--version"], capture_output=True, env=environment(), user=NOBODY,
                                   group=NOBODY, extra_groups=[], timeout=60)
        except PermissionError:
            self.skipTest("the user nobody may not run the program where it was built")
        if probe.returncode != 0:
            self.skipTest(f"the user nobody cannot run the program: {probe.stderr!r}")

    def finish(self, runs):
        """Waits for every run: (stdout, stderr, exit status) of each."""
        return [run.communicate(timeout=60) + (run.returncode,) for run in runs]

    def test_pairs_through_a_link_and_its_target_keep_both(self):
        """One import names a link of the user's own, the other its target:
        the lock is on the file, so neither loses the other's change."""
        synced = os.path.join(self.folder.name, "synced")
        os.mkdir(synced)
        target = os.path.join(synced, "daytab.dat")
        link = os.path.join(self.folder.name, "link.dat")
        os.symlink(target, link)
        failures = []
        for way, paths in (("link first", (link, target)), ("target first", (target, link))):
            for pair in range(PAIRS):
                write(target, settings(self.kept))
                results = self.finish([self.importing("first.ics", paths[0]), self.importing("second.ics", paths[1])])
                failures += [f"{way} {pair}: exit {status}: {err}" for out, err, status in results if status != 0]
                found = holidays(target)
                if found != set(self.kept + self.first + self.second):
                    failures.append(f"{way} {pair}: the file lists {sorted(found)}")
                if failures:
                    break
        self.assertEqual(failures, [])
        self.assertTrue(os.path.islink(link))
        self.assertEqual(sorted(os.listdir(synced)), ["daytab.dat"])

    def test_pairs_in_a_folder_that_may_not_be_written_keep_both_and_stay_readable(self):
        """Where the folder may not be written the file is written over in
        place, under the lock: two imports and a --remove-before never lose
        a change or leave a torn file, and a reader beside them never calls
        the file damaged."""
        folder = os.path.join(self.folder.name, "readonly")
        os.mkdir(folder)
        data = os.path.join(folder, "daytab.dat")
        old = [(2026, 6, 1), (2026, 12, 24)]
        write(data, settings(old + self.kept))
        user = None
        if os.geteuid() == 0:
            self.skip_unless_nobody_may_run_the_program()
            user = NOBODY   # root writes any folder
            os.chmod(self.folder.name, 0o755)
            os.chown(data, NOBODY, NOBODY)
        else:
            os.chmod(folder, 0o555)
            self.addCleanup(os.chmod, folder, 0o755)
        everything = set(old + self.kept + self.first + self.second)
        failures = []
        for pair in range(PAIRS):
            write(data, settings(old + self.kept))
            runs = [self.importing("first.ics", data, user), self.importing("second.ics", data, user),
                    self.start(["--remove-before", "2027-01-01"], data, user), self.start(["--list"], data, user)]
            results = self.finish(runs)
            failures += [f"pair {pair}: exit {status}: {err}" for out, err, status in results if status != 0]
            listed = {tuple(int(part) for part in line.split("\t")[0].split("-"))
                      for line in results[3][0].splitlines()}
            if not set(self.kept) <= listed <= everything:
                failures.append(f"pair {pair}: the reader saw {sorted(listed)}")
            found = holidays(data)   # fails on a torn file
            if found != set(self.kept + self.first + self.second):
                failures.append(f"pair {pair}: the file lists {sorted(found)}")
            if failures:
                break
        self.assertEqual(failures, [])
        self.assertEqual(os.listdir(folder), ["daytab.dat"])

    def test_lock_files_beside_the_settings_file_are_ignored(self):
        """Lock files that earlier versions made, and anything else named
        daytab.dat.lock, never stop a write; only the user's own leftovers
        are removed."""
        root = os.geteuid() == 0
        victim = NOBODY if root else os.geteuid()
        if root:
            self.skip_unless_nobody_may_run_the_program()
        private = os.path.join(self.folder.name, "private.dat")
        write(private, settings(self.kept))
        if root:
            os.chmod(self.folder.name, 0o755)
            os.chown(private, NOBODY, NOBODY)
            os.chmod(private, 0o600)

        def regular(text, owner):
            def make(path):
                write(path, text)
                os.chown(path, owner, owner)
            return make

        def link(target, owner):
            def make(path):
                os.symlink(target, path)
                os.lchown(path, owner, owner)
            return make

        def folder(path):
            os.mkdir(path)
            os.chown(path, INTRUDER, INTRUDER)

        def pipe(path):
            os.mkfifo(path)
            os.chown(path, INTRUDER, INTRUDER)

        # name, how it is made, whether it is another user's, whether it goes
        rows = [
            ("own leftover with a process number", regular(f"{os.getpid()}\ndaytab\nhost\n", victim), False, True),
            ("own empty leftover", regular("", victim), False, True),
            ("own link", link(private, victim), False, False),
            ("another user's lock file of a live program", regular(f"{os.getpid()}\ndaytab\nhost\n", INTRUDER),
             True, False),
            ("another user's empty lock file", regular("", INTRUDER), True, False),
            ("another user's link to the user's file", link(private, INTRUDER), True, False),
            ("another user's dangling link", link("/nonexistent/daytab.dat.lock", INTRUDER), True, False),
            ("another user's folder", folder, True, False),
            ("another user's named pipe", pipe, True, False),
        ]
        folders = [("sticky", 0o1777), ("group", 0o775)] if root else [("own", 0o755)]
        for kind, mode in folders:
            for name, make, foreign, goes in rows:
                if foreign and not root:
                    continue
                with self.subTest(folder=kind, lock=name):
                    where = tempfile.mkdtemp(dir=self.folder.name)
                    data = os.path.join(where, "daytab.dat")
                    write(data, settings(self.kept))
                    lock = data + ".lock"
                    make(lock)
                    if root:
                        os.chmod(where, mode)
                        os.chown(where, 0, NOBODY)
                        os.chown(data, NOBODY, NOBODY)
                    before = os.lstat(lock)
                    [(out, err, status)] = self.finish([self.importing("first.ics", data, victim if root else None)])
                    self.assertEqual(status, 0, err)
                    self.assertEqual(holidays(data), set(self.kept + self.first))
                    self.assertEqual(holidays(private), set(self.kept))
                    if goes:
                        self.assertFalse(os.path.lexists(lock))
                    else:
                        after = os.lstat(lock)
                        self.assertEqual((after.st_ino, after.st_mode, after.st_size, after.st_mtime_ns),
                                         (before.st_ino, before.st_mode, before.st_size, before.st_mtime_ns))

    def test_simultaneous_changes_keep_both(self):
        """An import started together with another import, a --set-region or
        a --remove-before: both changes are in the file, whichever ran first,
        and nothing is left beside it."""
        old = [(2026, 6, 1), (2026, 12, 24)]
        # name: (pairs, the holidays before, the other run, what the file must hold)
        rows = {
            "another import": (200, self.kept, lambda: self.importing("second.ics"),
                               lambda: holidays(self.data) == set(self.kept + self.first + self.second)),
            # The import's dates and the region.
            "--set-region": (50, self.kept, lambda: self.start(["--set-region", "de-by"]),
                             lambda: read_bytes(self.data) == (settings(self.kept + self.first) +
                                                               "--- Region ----------\r\nDE-BY\r\n").encode()),
            # The import's dates kept, and the old ones gone.
            "--remove-before": (50, old + self.kept, lambda: self.start(["--remove-before", "2027-01-01"]),
                                lambda: holidays(self.data) == set(self.kept + self.first)),
        }
        for name, (pairs, before, other, both) in rows.items():
            with self.subTest(name):
                failures = []
                for pair in range(pairs):
                    write(self.data, settings(before))
                    results = self.finish([self.importing("first.ics"), other()])
                    failures += [f"pair {pair}: exit {status}: {err}" for out, err, status in results if status != 0]
                    if not both():
                        failures.append(f"pair {pair}: the file holds {read_bytes(self.data)!r}")
                    if failures:
                        break
                self.assertEqual(failures, [])
                self.assertEqual(sorted(os.listdir(self.folder.name)), ["daytab.dat", "first.ics", "second.ics"])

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
                self.assertIn(f"daytab.dat is being saved by another program (PID {holder.pid}).", err)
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
        """Backups and look-alikes beside the settings file and the export stay;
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
