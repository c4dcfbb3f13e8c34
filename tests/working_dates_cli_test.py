#!/usr/bin/python3
"""Working dates from the shell, through the real executable.

    working_dates_cli_test.py DAYTAB [unittest arguments]

--work and --no-work change the settings file as the window's buttons do;
--add, --subtract and --count count working dates (random calendars, the
arithmetic compared with numpy's busday_* over the calendar's own days off);
--list marks them with a fourth field; and --work keeps an import's
changes that run at the same time, under the file's lock.
"""
import datetime
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

import numpy as np

DAYTAB = None
SEED = int(os.environ.get("DAYTAB_CLI_SEED", random.randrange(1 << 30)))
HEADER = "--- Working days ----------"


def environment():
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C", LANG="C")
    return env


def run(args):
    done = subprocess.run([DAYTAB, *args], capture_output=True, text=True, env=environment(), timeout=60)
    return done.returncode, done.stdout, done.stderr


def mdy(d):
    return f"{d.month}/{d.day}/{d.year}"


def settings_text(weekend, holidays, working=()):
    """weekend: weekday numbers 0 = Sunday .. 6."""
    lines = ["--- Weekends ----------", *["true" if i in weekend else "false" for i in range(7)],
             "--- Holidays ----------", str(len(holidays)), *[mdy(d) for d in sorted(holidays)]]
    if working:
        lines += [HEADER, *[mdy(d) for d in sorted(working)]]
    return "".join(line + "\r\n" for line in lines)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


D = datetime.date


class TempFolderTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="daytab-working-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.path = os.path.join(self.folder, "daytab.dat")


class WorkCommandTest(TempFolderTest):
    def test_work_and_no_work_change_the_file_as_the_buttons_do(self):
        # Saturday and Sunday off; Monday 16 February 2026 a holiday.
        start = settings_text({0, 6}, {D(2026, 2, 16)})
        write(self.path, start)
        s = ["--settings", self.path]
        self.assertEqual(run(s + ["--add", "1", "2026-02-13"]), (0, "2026-02-17\n", ""))

        self.assertEqual(run(s + ["--work", "2026-02-14"]), (0, "2026-02-14 is a working day.\n", ""))
        self.assertEqual(read_bytes(self.path), (start + HEADER + "\r\n2/14/2026\r\n").encode())
        self.assertEqual(run(s + ["--add", "1", "2026-02-13"]), (0, "2026-02-14\n", ""))
        self.assertEqual(run(s + ["--subtract", "1", "2026-02-17"]), (0, "2026-02-14\n", ""))
        self.assertEqual(run(s + ["--add", "0", "2026-02-15"])[1], "2026-02-17\n")
        # February 2026: 20 weekdays, less the 16th, plus the 14th.
        self.assertEqual(run(s + ["--count", "2026-01-31", "2026-02-28"]), (0, "20\n", ""))
        self.assertEqual(run(s + ["--list"]),
                         (0, "2026-02-16\tMonday\t\n2026-02-14\tSaturday\t\tworking\n", ""))

        # A holiday on a working weekday: --work takes it off the list, and
        # no working date is needed.
        self.assertEqual(run(s + ["--work", "2026-02-16"]), (0, "2026-02-16 is a working day.\n", ""))
        self.assertEqual(read_bytes(self.path),
                         (settings_text({0, 6}, set(), [D(2026, 2, 14)])).encode())
        # --no-work on a working date undoes it: the file is byte for byte
        # one without working dates.
        self.assertEqual(run(s + ["--no-work", "2026-02-14"]), (0, "2026-02-14 is a non-working day.\n", ""))
        self.assertEqual(read_bytes(self.path), settings_text({0, 6}, set()).encode())
        # --no-work on a working weekday makes it a holiday, as the button does.
        self.assertEqual(run(s + ["--no-work", "2026-02-16"]), (0, "2026-02-16 is a non-working day.\n", ""))
        self.assertEqual(read_bytes(self.path), start.encode())
        # Nothing to change leaves the file as it is.
        before = os.stat(self.path).st_mtime_ns
        self.assertEqual(run(s + ["--no-work", "2026-02-15"]), (0, "2026-02-15 is a non-working day.\n", ""))
        self.assertEqual(os.stat(self.path).st_mtime_ns, before)

    def test_a_make_up_day_made_a_holiday_is_listed_and_exported_as_one(self):
        write(self.path, settings_text({0, 6}, set()))
        s = ["--settings", self.path]
        self.assertEqual(run(s + ["--set-region", "CN"])[0], 0)
        self.assertEqual(run(s + ["--no-work", "2026-02-14"]), (0, "2026-02-14 is a non-working day.\n", ""))
        self.assertEqual(run(s + ["--count", "2026-01-31", "2026-02-28"])[1], "15\n")
        status, out, err = run(s + ["--list", "--years", "2026"])
        self.assertEqual(status, 0, err)
        lines = out.splitlines()
        self.assertEqual([line for line in lines if line.startswith("2026-02-14\t")], ["2026-02-14\tSaturday\t"])
        self.assertIn("2026-02-28\tSaturday\tMake-up day (CN)\tworking", lines)
        exported = os.path.join(self.folder, "out.ics")
        self.assertEqual(run(s + ["--export", exported, "--years", "2026"])[0], 0)
        with open(exported, newline="") as f:
            events = f.read().split("BEGIN:VEVENT")[1:]
        on = lambda day: [e for e in events if "DTSTART;VALUE=DATE:" + day in e]
        self.assertEqual(len(on("20260214")), 1)
        self.assertNotIn("Working day", on("20260214")[0])
        self.assertIn("Working day", on("20260228")[0])

    def test_a_full_list_and_wrong_uses_leave_the_file(self):
        full = [D(2030, 1, 5) + datetime.timedelta(days=7 * i) for i in range(100)]   # Saturdays
        write(self.path, settings_text({0, 6}, set(), full))
        before = read_bytes(self.path)
        s = ["--settings", self.path]
        cases = {
            "full": (s + ["--work", "2026-02-14"], 1, "Cannot add more working days: the list holds 100 already."),
            "not a date": (s + ["--work", "soon"], 2, "is not a date"),
            "no date": (s + ["--work"], 2, "Missing value after '--work'"),
            "twice": (s + ["--no-work", "2026-02-14", "--no-work", "2026-02-15"], 2, "more than once"),
            "a stray date": (s + ["--work", "2026-02-14", "2026-02-15"], 2, "takes no dates"),
            "with --region": (s + ["--work", "2026-02-14", "--region", "DE"], 2, "--region does not go with --work"),
            "with --list": (s + ["--work", "2026-02-14", "--list"], 2, "Only one of"),
        }
        for name, (args, status, message) in cases.items():
            with self.subTest(name):
                got_status, out, err = run(args)
                self.assertEqual((got_status, out), (status, ""), err)
                self.assertIn(message, err)
                self.assertEqual(read_bytes(self.path), before)
        # Taking one off makes room again.
        self.assertEqual(run(s + ["--no-work", "2030-01-05"])[0], 0)
        self.assertEqual(run(s + ["--work", "2026-02-14"])[0], 0)

    def test_damaged_lines_are_said_and_the_rest_counted(self):
        write(self.path, settings_text({0, 6}, set()) + HEADER + "\r\n2/14/2026\r\nSaturday\r\n2/14/2026\r\n")
        status, out, err = run(["--settings", self.path, "--add", "1", "2026-02-13"])
        self.assertEqual((status, out), (0, "2026-02-14\n"))
        self.assertIn("Not every working day could be read. Lines left out: 2, on these lines: 13, 14.", err)
        # daytab.dat is the settings file, as every other message names it
        # ("calendar file" is an iCalendar file).
        self.assertIn('The settings file "%s" was read, but not all of it.' % self.path, err)


class NumpyTest(TempFolderTest):
    """Random calendars with working dates: every answer as numpy's, given
    every day off of the calendar as a holiday of a week without weekend."""

    CALENDARS = 40
    FIRST = D(2020, 1, 1)
    DAYS = 365 * 6

    def day(self, rng):
        return self.FIRST + datetime.timedelta(days=rng.randrange(self.DAYS))

    def test_answers_agree_with_numpy(self):
        rng = random.Random(SEED)
        jobs = []
        for index in range(self.CALENDARS):
            weekend = set(rng.sample(range(7), rng.randint(1, 6)))
            holidays = {self.day(rng) for _ in range(rng.randint(0, 100))}
            working = {self.day(rng) for _ in range(rng.randint(1, 100))}
            # Some working dates on the holidays, which stay holidays.
            working |= set(rng.sample(sorted(holidays), min(len(holidays), 5)))
            path = os.path.join(self.folder, f"calendar-{index}.dat")
            write(path, settings_text(weekend, holidays, sorted(working)[:100]))
            kept = set(sorted(working)[:100])

            def off(d):
                return d in holidays or (d not in kept and (d.isoweekday() % 7) in weekend)

            # Far enough on both sides for every answer (300 working days are
            # at most some 2,100 days with six weekend days).
            span = [D(2008, 1, 1) + datetime.timedelta(days=i) for i in range(365 * 25)]
            busdaycal = np.busdaycalendar(weekmask="1111111", holidays=[d for d in span if off(d)])
            starts = [self.day(rng) for _ in range(20)]
            for option, sign, roll in (("--add", 1, "forward"), ("--subtract", -1, "backward")):
                count = rng.choice([rng.randint(1, 10), rng.randint(1, 300)])
                want = np.busday_offset(np.array(starts, dtype="datetime64[D]"), sign * count, roll=roll,
                                        busdaycal=busdaycal)
                jobs.append((["--settings", path, option, str(count), *[d.isoformat() for d in starts]],
                             [str(a) for a in want]))
            for _ in range(5):
                a, b = self.day(rng), self.day(rng)
                want = np.busday_count(np.datetime64(a) + 1, np.datetime64(b) + 1, busdaycal=busdaycal)
                jobs.append((["--settings", path, "--count", a.isoformat(), b.isoformat()], [str(int(want))]))

        with ThreadPoolExecutor(max_workers=4) as pool:
            for (args, want), (status, out, err) in zip(jobs, pool.map(lambda job: run(job[0]), jobs)):
                with self.subTest(args=args[2:5], seed=SEED):
                    self.assertEqual((status, err), (0, ""))
                    self.assertEqual(out.splitlines(), want)
        print(f"\n{len(jobs)} runs compared with numpy (seed {SEED})", file=sys.stderr)


def calendar(dates):
    events = "".join(f"BEGIN:VEVENT\r\nUID:{d:%Y%m%d}\r\nDTSTART;VALUE=DATE:{d:%Y%m%d}\r\nEND:VEVENT\r\n"
                     for d in dates)
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n"


class LockTest(TempFolderTest):
    def test_work_and_an_import_at_the_same_time_keep_both(self):
        imported = [D(2027, 1, 4), D(2027, 5, 3)]
        ics = os.path.join(self.folder, "holidays.ics")
        write(ics, calendar(imported))
        failures = []
        for pair in range(30):
            write(self.path, settings_text({0, 6}, set()))
            runs = [subprocess.Popen([DAYTAB, "--settings", self.path, *args], stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, env=environment())
                    for args in (["--import", ics, "--years", "2027-2027"], ["--work", "2027-01-09"])]
            for r in runs:
                out, err = r.communicate(timeout=60)
                if r.returncode != 0:
                    failures.append(f"pair {pair}: exit {r.returncode}: {err}")
            want = settings_text({0, 6}, set(imported), [D(2027, 1, 9)]).encode()
            if read_bytes(self.path) != want:
                failures.append(f"pair {pair}: the file holds {read_bytes(self.path)!r}")
            if failures:
                break
        self.assertEqual(failures, [])


if __name__ == "__main__":
    DAYTAB = sys.argv.pop(1)
    unittest.main()
