#!/usr/bin/python3
"""The calculator from the shell, through the real executable.

    cli_test.py DAYTAB [unittest arguments, e.g. NumpyTest]

Every run is made without a display: DISPLAY and WAYLAND_DISPLAY unset and
QT_QPA_PLATFORM=xcb, so that a program that needed a platform plugin would
fail.  The random cases use the seed in DAYTAB_CLI_SEED when it is set; a
failure prints the seed it ran with.

Divisions, one class each: NumpyTest (random calendars against numpy's
busday_*), AnswerTest (the answers' form), SettingsFileTest (the file the
window saves), HolidayListTest (--list and the list's changes), BadInputTest,
StdinTest (dates on standard input), LibrariesTest (what the program links),
TranslatedTest, RegionTest (--region against date-holidays' own days) and
DispatchTest (which calls open the window).
"""
import datetime
import os
import random
import re
import resource
import select
import shutil
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

import numpy as np

DAYTAB = None   # set from the command line
SEED = int(os.environ.get("DAYTAB_CLI_SEED", random.randrange(1 << 30)))
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]


def environment(**extra):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C", LANG="C")
    env.update(extra)
    return env


def run(args, stdin="", program=None, **env):
    """Runs daytab; returns (exit status, stdout, stderr)."""
    done = subprocess.run([program or DAYTAB, *args], input=stdin, capture_output=True, text=True,
                          env=environment(**env), timeout=60)
    return done.returncode, done.stdout, done.stderr


def settings_text(weekend, holidays, count=None, names=None):
    """A settings file: weekend is a set of weekday numbers 0 = Sunday .. 6;
    names, when given, maps days to their names."""
    lines = ["--- Weekends ----------"]
    lines += ["true" if i in weekend else "false" for i in range(7)]
    lines += ["--- Holidays ----------", str(len(holidays) if count is None else count)]
    lines += [f"{d.month}/{d.day}/{d.year}" for d in sorted(holidays)]
    named = [f"{d.month}/{d.day}/{d.year}\t{names[d]}" for d in sorted(holidays) if d in (names or {})]
    if named:
        lines += ["--- Names ----------"] + named
    return "".join(line + "\r\n" for line in lines)


def quoted(text):
    """A text the user gave, as an English message quotes it: in quotation
    marks, without the isolates (U+2068 ... U+2069) that only a right-to-left
    message keeps around it."""
    return f'"{text}"'


def sanitized():
    """Whether the program is built with AddressSanitizer."""
    return "libasan" in subprocess.run(["ldd", DAYTAB], capture_output=True, text=True).stdout


def write_file(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", newline="") as f:
        f.write(text)
    return path


class TempFolderTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="daytab-cli-")
        self.addCleanup(shutil.rmtree, self.folder)
        # The window's file beside the real executable must not count.
        self.settings = write_file(self.folder, "plain.dat", settings_text({0, 6}, []))


class NumpyTest(TempFolderTest):
    """--add and --count on random calendars, compared with numpy."""

    CALENDARS = 60
    ADD_RUNS = 3          # per calendar, each with its own count
    STARTS = 25           # per --add run
    COUNT_RUNS = 4        # per calendar
    FIRST = datetime.date(2018, 1, 1)
    DAYS = 365 * 12

    def random_calendar(self, rng):
        weekend = set(rng.sample(range(7), rng.randint(0, 6)))
        holidays = {self.FIRST + datetime.timedelta(days=rng.randrange(self.DAYS))
                    for _ in range(rng.randint(0, 100))}
        weekmask = "".join("0" if (i + 1) % 7 in weekend else "1" for i in range(7))   # Monday first
        busdaycal = np.busdaycalendar(weekmask=weekmask, holidays=sorted(holidays))
        return weekend, holidays, busdaycal

    def random_day(self, rng):
        return self.FIRST + datetime.timedelta(days=rng.randrange(self.DAYS))

    def test_answers_agree_with_numpy(self):
        rng = random.Random(SEED)
        jobs = []   # (kind, calendar index, args, stdin, expected stdout lines)
        for index in range(self.CALENDARS):
            weekend, holidays, busdaycal = self.random_calendar(rng)
            path = write_file(self.folder, f"calendar-{index}.dat", settings_text(weekend, holidays))
            # --add rolls forward and counts on; --subtract, its mirror, rolls
            # back and counts back, as numpy does with a negative offset.
            for option, sign, roll in (("--add", 1, "forward"), ("--subtract", -1, "backward")):
                for run_index in range(self.ADD_RUNS):
                    count = rng.choice([rng.randint(-5, 5), rng.randint(0, 300), rng.randint(0, 2000)])
                    starts = [self.random_day(rng) for _ in range(self.STARTS)]
                    answers = np.busday_offset(np.array(starts, dtype="datetime64[D]"), sign * max(count, 0),
                                               roll=roll, busdaycal=busdaycal)
                    expected = [str(a) for a in answers]
                    texts = [d.isoformat() for d in starts]
                    # Half the runs give the dates as arguments, half on standard input.
                    if run_index % 2:
                        jobs.append((option, index, ["--settings", path, option, str(count), *texts], "", expected))
                    else:
                        jobs.append((option, index, ["--settings", path, option, str(count)],
                                     "".join(t + "\n" for t in texts), expected))
            for _ in range(self.COUNT_RUNS):
                first, second = self.random_day(rng), self.random_day(rng)
                # FROM < w <= TO is numpy's begin <= w < end, each a day later.
                want = np.busday_count(np.datetime64(first) + 1, np.datetime64(second) + 1, busdaycal=busdaycal)
                jobs.append(("count", index, ["--settings", path, "--count", first.isoformat(), second.isoformat()],
                             "", [str(int(want))]))

        def check(job):
            kind, index, args, stdin, expected = job
            status, out, err = run(args, stdin)
            return job, status, out.splitlines(), err

        cases = 0
        with ThreadPoolExecutor(max_workers=4) as pool:
            for (kind, index, args, stdin, expected), status, got, err in pool.map(check, jobs):
                with self.subTest(kind=kind, calendar=index, args=args[2:6], seed=SEED):
                    self.assertEqual(status, 0)
                    # A count of 0 or less is noted, as taken for 0.
                    if kind != "count" and int(args[3]) <= 0:
                        self.assertRegex(err, r"^daytab: A count of -?\d+ is taken as 0: [^\n]*\n$")
                    else:
                        self.assertEqual(err, "")
                    self.assertEqual(got, expected)
                cases += len(expected)
        self.assertGreater(cases, 4000)
        print(f"\n{cases} answers compared with numpy (seed {SEED})", file=sys.stderr)

    def test_count_then_add_lands_on_a_working_to(self):
        # --add of the count from a working FROM answers TO whenever TO is a
        # working day.
        rng = random.Random(SEED + 1)
        for index in range(5):
            weekend, holidays, busdaycal = self.random_calendar(rng)
            path = write_file(self.folder, f"round-{index}.dat", settings_text(weekend, holidays))
            first = self.random_day(rng)
            while not np.is_busday(np.datetime64(first), busdaycal=busdaycal):
                first += datetime.timedelta(days=1)
            second = first + datetime.timedelta(days=rng.randint(1, 900))
            while not np.is_busday(np.datetime64(second), busdaycal=busdaycal):
                second += datetime.timedelta(days=1)
            status, out, err = run(["--settings", path, "--count", first.isoformat(), second.isoformat()])
            self.assertEqual((status, err), (0, ""))
            self.assertEqual(run(["--settings", path, "--add", out.strip(), first.isoformat()]),
                             (0, second.isoformat() + "\n", ""))


class AnswerTest(TempFolderTest):
    """The calculator's rules and the forms of dates, case by case."""

    def test_answers(self):
        holiday_monday = write_file(self.folder, "holiday.dat",
                                    settings_text({0, 6}, [datetime.date(2024, 3, 11)]))
        zero = "is taken as 0"
        # name: (args, environment, expected stdout[, text standard error must hold, else it stays empty])
        table = {
            "friday plus one": (["--add", "1", "2024-03-08"], {}, "2024-03-11\n"),
            "saturday plus zero rolls forward": (["--add", "0", "2024-03-09"], {}, "2024-03-11\n", zero),
            "saturday plus one": (["--add", "1", "2024-03-09"], {}, "2024-03-12\n"),
            "negative count answers the rolled start": (["--add", "-3", "2024-03-10"], {}, "2024-03-11\n",
                                                        "--subtract"),
            "monday minus one": (["--subtract", "1", "2024-03-11"], {}, "2024-03-08\n"),
            "sunday minus zero rolls back": (["--subtract", "0", "2024-03-10"], {}, "2024-03-08\n", zero),
            "sunday minus one": (["--subtract", "1", "2024-03-10"], {}, "2024-03-07\n"),
            "negative subtract answers the rolled start": (["--subtract", "-2", "2024-03-09"], {}, "2024-03-08\n",
                                                           "--add"),
            "minus over a holiday": (["--settings", holiday_monday, "--subtract", "1", "2024-03-12"], {},
                                     "2024-03-08\n"),
            "the first day": (["--subtract", "0", "0001-01-01"], {}, "0001-01-01\n", zero),
            "a date after --": (["--add", "1", "--", "2024-03-08"], {}, "2024-03-11\n"),
            "several dates in order": (["--add", "5", "2024-03-08", "2024-03-01"], {}, "2024-03-15\n2024-03-08\n"),
            "a fraction of the count is cut off": (["--add", "2.7", "2024-03-08"], {}, "2024-03-12\n"),
            "a word after the count": (["--add", "3 days", "2024-03-08"], {}, "2024-03-13\n"),
            "a count in the locale's digits": (["--add", "\u0663", "2024-03-08"], {"LC_ALL": "ar_EG.UTF-8"},
                                               "2024-03-13\n"),
            "count over a weekend": (["--count", "2024-03-08", "2024-03-11"], {}, "1\n"),
            "count from a day to itself": (["--count", "2024-03-08", "2024-03-08"], {}, "0\n"),
            "count backwards is negative": (["--count", "2024-03-11", "2024-03-04"], {}, "-5\n"),
            "count of the whole range": (["--count", "0001-01-01", "9999-12-31"], {},
                                         f"{np.busday_count('0001-01-02', '10000-01-01')}\n"),
            "the last day": (["--add", "0", "9999-12-31"], {}, "9999-12-31\n", zero),
            "a holiday is skipped": (["--settings", holiday_monday, "--add", "1", "2024-03-08"], {},
                                     "2024-03-12\n"),
            "option after the dates": (["2024-03-08", "--add=1"], {}, "2024-03-11\n"),
            "US short form": (["--add", "1", "3/8/2024"], {"LC_ALL": "en_US.UTF-8"}, "2024-03-11\n"),
            "US two-digit year": (["--add", "1", "3/8/24"], {"LC_ALL": "en_US.UTF-8"}, "2024-03-11\n"),
            "ISO in a US locale": (["--add", "1", "2024-03-08"], {"LC_ALL": "en_US.UTF-8"}, "2024-03-11\n"),
            "US answer in its short form": (["--locale-format", "--add", "1", "3/8/2024"],
                                            {"LC_ALL": "en_US.UTF-8"}, "3/11/2024\n"),
            "German answer in its short form": (["--locale-format", "--add", "1", "8.3.2024"],
                                                {"LC_ALL": "de_DE.UTF-8"}, "11.03.2024\n"),
            "Arabic digits": (["--add", "1", "\u0668/\u0663/\u0662\u0660\u0662\u0664"],
                              {"LC_ALL": "ar_EG.UTF-8"}, "2024-03-11\n"),
        }
        for name, (args, env, want, *note) in table.items():
            with self.subTest(name):
                if "--settings" not in args:
                    args = ["--settings", self.settings, *args]
                status, out, err = run(args, **env)
                self.assertEqual((status, out), (0, want))
                if note:
                    self.assertIn(note[0], err)
                    self.assertEqual(len(err.splitlines()), 1, err)
                else:
                    self.assertEqual(err, "")

    def test_help_and_version(self):
        status, out, err = run(["--help"])
        self.assertEqual((status, err), (0, ""))
        for text in ("--add <N>", "--count", "--settings <FILE>", "--locale-format", "--version",
                     "NETWORKDAYS", "busday_count", "--list", "--remove-before <DATE>", "weekday in English"):
            self.assertIn(text, out)
        self.assertEqual(run(["-h"]), (status, out, err))
        status, out, err = run(["--version"])
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out, f"daytab {os.environ['DAYTAB_VERSION']}\n")
        self.assertEqual(run(["-v"]), (status, out, err))


class SettingsFileTest(TempFolderTest):
    """Which file is read without --settings: the window's."""

    def program_in(self, folder):
        os.makedirs(folder, exist_ok=True)
        program = shutil.copy(DAYTAB, os.path.join(folder, "daytab"))
        return program

    def test_no_file_at_all_means_the_defaults_and_says_so(self):
        program = self.program_in(os.path.join(self.folder, "bin"))
        path = os.path.join(self.folder, "bin", "daytab.dat")
        # What the note says is counted: the region's holidays when there is one.
        table = {
            "no region": (["--add", "1", "2024-03-08"], "2024-03-11\n",
                          f'No settings file "{path}"; counting with Saturday and Sunday off and no holidays.'),
            "a region": (["--region", "JP", "--add", "1", "2027-04-28"], "2027-04-30\n",
                         f'No settings file "{path}"; counting with Saturday and Sunday off and the public '
                         "holidays of JP."),
            "a list with a region": (["--region", "JP", "--list", "--years", "2027"], None,
                                     f'No settings file "{path}"; starting with Saturday and Sunday off, an empty '
                                     "holiday list and the public holidays of JP."),
            "a list": (["--list"], "",
                       f'No settings file "{path}"; starting with Saturday and Sunday off and no holidays.'),
        }
        for name, (args, answer, note) in table.items():
            with self.subTest(name):
                status, out, err = run(args, program=program, XDG_DATA_HOME=os.path.join(self.folder, "data"))
                self.assertEqual(status, 0)
                if answer is not None:
                    self.assertEqual(out, answer)
                self.assertEqual(err, f"daytab: {note}\n")

    def test_the_file_beside_the_program_is_read(self):
        folder = os.path.join(self.folder, "bin")
        program = self.program_in(folder)
        write_file(folder, "daytab.dat", settings_text({0, 6}, [datetime.date(2024, 3, 11)]))
        self.assertEqual(run(["--add", "1", "2024-03-08"], program=program,
                             XDG_DATA_HOME=os.path.join(self.folder, "data")),
                         (0, "2024-03-12\n", ""))

    def test_a_damaged_default_file_is_an_error(self):
        folder = os.path.join(self.folder, "bin")
        program = self.program_in(folder)
        path = write_file(folder, "daytab.dat", settings_text({0, 6}, [], count="lots"))
        status, out, err = run(["--add", "1", "2024-03-08"], program=program,
                               XDG_DATA_HOME=os.path.join(self.folder, "data"))
        self.assertEqual((status, out), (1, ""))
        self.assertIn(path, err)


class HolidayListTest(TempFolderTest):
    """--list and --remove-before on a settings file with names."""

    DAYS = [datetime.date(2025, 12, 25), datetime.date(2026, 1, 1), datetime.date(2026, 4, 3),
            datetime.date(2026, 12, 25), datetime.date(2027, 1, 1)]
    NAMES = {datetime.date(2025, 12, 25): "Christmas Day",
             datetime.date(2026, 1, 1): "\u5143\u65e5",
             datetime.date(2026, 12, 25): "\u0639\u064a\u062f \u0627\u0644\u0645\u064a\u0644\u0627\u062f \U0001f384",
             datetime.date(2027, 1, 1): "New Year / Neujahr"}

    def write_settings(self, days=DAYS, names=NAMES):
        path = os.path.join(self.folder, "named.dat")
        with open(path, "w", newline="", encoding="utf-8") as f:
            f.write(settings_text({0, 6}, days, names=names))
        return path

    @staticmethod
    def listing(days, names):
        # The weekday from Python's own calendar, in English.
        return "".join(f"{d.isoformat()}\t{WEEKDAYS[(d.weekday() + 1) % 7]}\t{names.get(d, '')}\n" for d in days)

    def run_utf8(self, args):
        done = subprocess.run([DAYTAB, *args], capture_output=True, env=environment(), timeout=60)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

    def test_list_prints_every_holiday_with_its_weekday_and_name(self):
        path = self.write_settings()
        self.assertEqual(self.run_utf8(["--settings", path, "--list"]), (0, self.listing(self.DAYS, self.NAMES), ""))

    def test_list_of_no_holidays_prints_nothing(self):
        path = self.write_settings(days=[], names={})
        self.assertEqual(run(["--settings", path, "--list"]), (0, "", ""))

    def test_remove_before_saves_the_rest_with_their_names(self):
        path = self.write_settings()
        # name: (DATE, how many go, the days left)
        table = {
            "nothing before the first": ("2025-12-25", 0, self.DAYS),
            "a year": ("2026-01-01", 1, self.DAYS[1:]),
            "the day itself stays": ("2026-12-25", 2, self.DAYS[3:]),
            "all": ("9999-12-31", 2, []),
        }
        for name, (before, removed, left) in table.items():
            with self.subTest(name):
                status, out, err = self.run_utf8(["--settings", path, "--remove-before", before])
                self.assertEqual((status, err), (0, ""))
                self.assertEqual(out, f"Holidays removed: {removed}, still listed: {len(left)}\n")
                with open(path, newline="", encoding="utf-8") as f:
                    self.assertEqual(f.read(), settings_text({0, 6}, left, names=self.NAMES))
                self.assertEqual(self.run_utf8(["--settings", path, "--list"]),
                                 (0, self.listing(left, self.NAMES), ""))

    def test_remove_before_refuses_what_it_cannot_do_and_leaves_the_file(self):
        path = self.write_settings()
        damaged = write_file(self.folder, "damaged.dat", settings_text({0, 6}, [], count="lots"))
        with open(path, "rb") as f:
            saved = f.read()
        # name: (args, exit status, text of the message)
        table = {
            "not a date": (["--settings", path, "--remove-before", "soon"], 2, '"soon" is not a date'),
            "no date": (["--settings", path, "--remove-before"], 2, "Missing value after '--remove-before'"),
            "twice": (["--settings", path, "--remove-before", "2026-01-01", "--remove-before=2027-01-01"], 2,
                      "more than once"),
            "with --list": (["--settings", path, "--remove-before", "2026-01-01", "--list"], 2, "Only one of"),
            "with a date": (["--settings", path, "--list", "2026-01-01"], 2, "takes no dates"),
            "a damaged file": (["--settings", damaged, "--remove-before", "2026-01-01"], 1, damaged),
        }
        for name, (args, code, says) in table.items():
            with self.subTest(name):
                status, out, err = run(args)
                self.assertEqual((status, out), (code, ""))
                self.assertIn(says, err)
                with open(path, "rb") as f:
                    self.assertEqual(f.read(), saved)

    def test_names_that_cannot_be_read_are_reported_and_the_dates_listed(self):
        path = write_file(self.folder, "bad.dat", settings_text({0, 6}, self.DAYS[:2]) +
                          "--- Names ----------\r\n1/1/2026 no tab\r\n12/25/2025\tChristmas Day\r\n")
        status, out, err = run(["--settings", path, "--list"])
        self.assertEqual((status, out), (0, "2025-12-25\tThursday\tChristmas Day\n2026-01-01\tThursday\t\n"))
        self.assertIn("Names left out: 1, on these lines: 14.", err)
        self.assertIn(path, err)


class BadInputTest(TempFolderTest):
    """Each wrong use: its exit status, its message, and nothing on stdout."""

    def test_bad_inputs(self):
        damaged = write_file(self.folder, "damaged.dat",
                             settings_text({0, 6}, []).replace("false", "maybe", 1))
        no_working_day = write_file(self.folder, "closed.dat", settings_text(set(range(7)), []))
        folder = os.path.join(self.folder, "a folder.dat")
        os.mkdir(folder)
        missing = os.path.join(self.folder, "missing.dat")
        christmas = write_file(self.folder, "christmas.ics",
                               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:x\r\n"
                               "DTSTART;VALUE=DATE:20271225\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        fifo = os.path.join(self.folder, "pipe.ics")
        os.mkfifo(fifo)
        # Below a plain file: no folder can be made there.
        unwritable = os.path.join(self.settings, "daytab.dat")
        s = ["--settings", self.settings]
        # name: (args, exit status, text the message must hold)
        table = {
            "unknown option": ([*s, "--add", "1", "--bogus", "2024-03-08"], 2, "'bogus'"),
            "unknown short option": ([*s, "-x", "--add", "1", "2024-03-08"], 2, "'x'"),
            "--add without its count": ([*s, "--add"], 2, "--add"),
            "--settings without its file": (["--add", "1", "2024-03-08", "--settings"], 2, "--settings"),
            "--settings with an empty name": (["--settings", "", "--add", "1", "2024-03-08"], 2, "--settings"),
            "nothing to do": ([*s, "2024-03-08"], 2, "--add N or --count"),
            "--add and --count together": ([*s, "--add", "1", "--count", "2024-03-08", "2024-03-09"], 2,
                                           "--add and --count"),
            "--add twice": ([*s, "--add", "1", "--add", "2", "2024-03-08"], 2, "--add"),
            "--count with one date": ([*s, "--count", "2024-03-08"], 2, "two dates"),
            "--count with three dates": ([*s, "--count", "2024-03-08", "2024-03-09", "2024-03-10"], 2,
                                         "two dates"),
            "a count that is a word": ([*s, "--add", "three", "2024-03-08"], 2, quoted("three")),
            "an empty count": ([*s, "--add", "", "2024-03-08"], 2, quoted("")),
            "a sign without digits": ([*s, "--add", "-", "2024-03-08"], 2, quoted("-")),
            "a count of a billion": ([*s, "--add", "1e9", "2024-03-08"], 2, quoted("1e9")),
            "a count above 32767": ([*s, "--add", "32768", "2024-03-08"], 2, quoted("32768")),
            "a count below -32768": ([*s, "--add", "-32769", "2024-03-08"], 2, quoted("-32769")),
            "a date Qt cannot read": ([*s, "--add", "1", "tomorrow"], 2, quoted("tomorrow")),
            "an impossible date": ([*s, "--add", "1", "2024-02-30"], 2, quoted("2024-02-30")),
            "a date with a time": ([*s, "--add", "1", "2024-03-08 10:00"], 2, quoted("2024-03-08 10:00")),
            "a US date in the C locale": ([*s, "--add", "1", "3/8/2024"], 2, quoted("3/8/2024")),
            "one bad date among good ones": ([*s, "--add", "1", "2024-03-08", "junk"], 2, quoted("junk")),
            "a bad date for --count": ([*s, "--count", "2024-03-08", "soon"], 2, quoted("soon")),
            "a date before year 1": ([*s, "--add", "1", "0000-12-31"], 2, quoted("0000-12-31")),
            "a date after year 9999": ([*s, "--add", "1", "10000-01-01"], 2, quoted("10000-01-01")),
            "an answer after 9999-12-31": ([*s, "--add", "1", "2024-03-08", "9999-12-31"], 2,
                                           quoted("9999-12-31")),
            "a missing settings file": (["--settings", missing, "--add", "1", "2024-03-08"], 1, missing),
            "a damaged settings file": (["--settings", damaged, "--add", "1", "2024-03-08"], 1, damaged),
            "a file without working days": (["--settings", no_working_day, "--count", "2024-03-08", "2024-03-09"],
                                            1, no_working_day),
            "a folder as settings file": (["--settings", folder, "--add", "1", "2024-03-08"], 1, folder),
            "an import into a damaged settings file": (["--settings", damaged, "--import", christmas], 1, damaged),
            "an import whose settings cannot be saved": (["--settings", unwritable, "--import", christmas], 1,
                                                         "Cannot save"),
            "an export of a damaged settings file": (["--settings", damaged, "--export",
                                                      os.path.join(self.folder, "out.ics")], 1, damaged),
            "an export that cannot be written": ([*s, "--export", os.path.join(self.settings, "out.ics")], 1,
                                                 "Cannot export"),
            "--years in the wrong order": ([*s, "--import", christmas, "--years", "2028-2027"], 2,
                                           "in the wrong order: give the first year first, as in 2027-2028"),
            "--years of no year": ([*s, "--import", christmas, "--years", "2027-"], 2,
                                   "neither one year nor two years from 1 to 9999, such as 2027 or 2027-2028"),
            "an import from a folder": ([*s, "--import", folder], 1, "not a calendar file. Give the name of an .ics"),
            "an import from a device": ([*s, "--import", "/dev/null"], 1, "not a calendar file. Give the name of"),
            "an import from a named pipe": ([*s, "--import", fifo], 1, "not a calendar file. Give the name of"),
            "a stray word": ([*s, "foo"], 2, quoted("foo") + " belongs to no option"),
            "a date that starts with a dash": ([*s, "--add", "5", "-2027-01-14"], 2, 'must follow "--"'),
            "a negative date after --": ([*s, "--add", "5", "--", "-2027-01-14"], 2,
                                         quoted("-2027-01-14") + " lies outside the calendar"),
            "--add and --subtract together": ([*s, "--add", "1", "--subtract", "1", "2024-03-08"], 2,
                                              "--add and --subtract"),
            "--subtract without its count": ([*s, "--subtract"], 2, "--subtract"),
            "--subtract twice": ([*s, "--subtract", "1", "--subtract", "2", "2024-03-08"], 2, "--subtract"),
            "an answer before 0001-01-01": ([*s, "--subtract", "1", "2024-03-08", "0001-01-01"], 2,
                                            quoted("0001-01-01") + " has no answer"),
            "control characters in a date": ([*s, "--add", "1", "2024\x1b[31m\x07"], 2, quoted("2024\\e[31m\\a")),
            "control characters in an option": ([*s, "--add", "1", "--\x1b[2J", "2024-03-08"], 2, "\\e[2J"),
        }
        for name, (args, want_status, want_text) in table.items():
            with self.subTest(name):
                status, out, err = run(args)
                self.assertEqual((status, out), (want_status, ""))
                self.assertIn(want_text, err)
                self.assertTrue(err.startswith("daytab: "), err)
                self.assertNotRegex(err, "[\x00-\x09\x0b-\x1f\x7f]")
                # The command line has no Save or Read to press.
                self.assertNotRegex(err, r"\b(Save|Read)\b")

    def test_a_long_date_whose_weekday_is_not_its_own(self):
        # 14 January 2027 is a Thursday.  The messages in English, the dates
        # in the locale's own words.
        # name: (locale, the long date, the weekday it is, the weekday named)
        table = {
            "US English": ("en_US.UTF-8", "Wednesday, January 14, 2027", "Thursday", "Wednesday"),
            "German": ("de_DE.UTF-8", "Mittwoch, 14. Januar 2027", "Donnerstag", "Mittwoch"),
            "French": ("fr_FR.UTF-8", "mercredi 14 janvier 2027", "jeudi", "mercredi"),
        }
        for name, (locale, text, actual, named) in table.items():
            with self.subTest(name):
                env = {"LC_ALL": locale, "LANGUAGE": "en"}
                inserted = f"is a {actual}, not a {named}."
                status, out, err = run(["--settings", self.settings, "--add", "1", text], **env)
                self.assertEqual((status, out), (2, ""))
                self.assertIn(inserted, err)
                status, out, err = run(["--settings", self.settings, "--add", "1"], text + "\n", **env)
                self.assertEqual((status, out), (1, "\n"))
                self.assertIn("line 1: ", err)
                self.assertIn(inserted, err)
                # With its own weekday the same text is a date.
                right = text.replace(named, actual)
                self.assertEqual(run(["--settings", self.settings, "--add", "0", right], **env)[:2],
                                 (0, "2027-01-14\n"))

    def test_years_of_one_year(self):
        # --years 2026 is 2026 alone, as 2026-2026 is.
        yearly = write_file(self.folder, "yearly.ics",
                            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:y\r\n"
                            "DTSTART;VALUE=DATE:20201225\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Christmas\r\n"
                            "END:VEVENT\r\nEND:VCALENDAR\r\n")
        for years in ("2026", "2026-2026"):
            with self.subTest(years):
                settings = write_file(self.folder, f"one-{years}.dat", settings_text({0, 6}, []))
                status, out, err = run(["--settings", settings, "--import", yearly, "--years", years])
                self.assertEqual(status, 0, err)
                self.assertTrue(out.endswith("\nHolidays added: 1\n2026-12-25\tFriday\tChristmas\n"), out)

    def test_a_settings_file_that_cannot_be_read_is_no_missing_file(self):
        # Found by --settings or beside the program, a link that leads
        # nowhere, a folder or an unreadable file is an error with its
        # reason, never the defaults.
        christmas = write_file(self.folder, "christmas.ics",
                               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:x\r\n"
                               "DTSTART;VALUE=DATE:20271225\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        data = os.path.join(self.folder, "data")
        unreadable = os.geteuid() != 0
        # name: (how it is made at a path, text the reason holds)
        kinds = {
            "a dangling link": (lambda path: os.symlink(path + ".gone", path), "there is no such file"),
            "a folder": (os.mkdir, "A folder stands where the file should be"),
        }
        if unreadable:
            kinds["an unreadable file"] = (lambda path: (write_file(os.path.dirname(path), os.path.basename(path),
                                                                    settings_text({0, 6}, [])),
                                                         os.chmod(path, 0)), "read permission")
        for kind, (make, reason) in kinds.items():
            for found in ("--settings", "beside the program"):
                for args in (["--add", "1", "2024-03-08"], ["--import", christmas], ["--export", christmas + ".out"]):
                    with self.subTest(kind=kind, found=found, action=args[0]):
                        folder = tempfile.mkdtemp(dir=self.folder)
                        path = os.path.join(folder, "daytab.dat")
                        make(path)
                        if found == "--settings":
                            status, out, err = run(["--settings", path, *args], XDG_DATA_HOME=data)
                        else:
                            program = shutil.copy(DAYTAB, os.path.join(folder, "daytab"))
                            status, out, err = run(args, program=program, XDG_DATA_HOME=data)
                        self.assertEqual((status, out), (1, ""))
                        self.assertIn(f"Cannot read the settings file {quoted(path)}", err)
                        self.assertIn(reason, err)
                        self.assertNotIn("Saturday and Sunday off", err)

    def test_a_wrong_option_points_to_the_help(self):
        status, out, err = run(["--add", "1", "--bogus"])
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(err.splitlines(), ["daytab: Unknown option 'bogus'.",
                                            "Try 'daytab --help' for more information."])

    def test_answers_that_cannot_be_written(self):
        with open("/dev/full", "w") as full:
            done = subprocess.run([DAYTAB, "--settings", self.settings, "--add", "1", "2024-03-08"],
                                  stdout=full, stderr=subprocess.PIPE, text=True, env=environment(), timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertIn("Cannot write", done.stderr)


class StdinTest(TempFolderTest):
    """--add without dates: one date per line of standard input."""

    def test_good_and_bad_lines_mixed(self):
        lines = ["2024-03-08", "someday\r", "  2024-03-09\r", "", "2024-02-30", "9999-12-31", "2024-03-15",
                 "0000-01-01", " \t", "2024-03-11"]
        status, out, err = run(["--settings", self.settings, "--add", "1"], "\n".join(lines))
        self.assertEqual(status, 1)
        # One line out for each line in, the last one without its line end too.
        self.assertEqual(out, "2024-03-11\n\n2024-03-12\n\n\n\n2024-03-18\n\n\n2024-03-12\n")
        problems = err.splitlines()
        self.assertEqual([re.match(r"daytab: line (\d+): ", p).group(1) for p in problems], ["2", "5", "6", "8"])
        self.assertIn(quoted("someday"), problems[0])
        self.assertIn("9999-12-31", problems[2])

    def test_answers_pair_with_their_rows(self):
        # cut -f1 plan.tsv | daytab --add 10 | paste plan.tsv -: each answer
        # beside its own row, whatever rows have none.
        rng = random.Random(SEED + 2)
        rows = []
        for i in range(300):
            kind = rng.randrange(10)
            start = datetime.date(2020, 1, 1) + datetime.timedelta(days=rng.randrange(3000))
            text = {0: "", 1: "not a date", 2: "2024-02-30"}.get(kind, start.isoformat())
            rows.append((text, f"task {i}"))
        plan = write_file(self.folder, "plan.tsv", "".join(f"{text}\t{name}\n" for text, name in rows))
        done = subprocess.run(["bash", "-c", 'cut -f1 "$1" | "$2" --settings "$3" --add 10 | paste "$1" -', "-",
                               plan, DAYTAB, self.settings], capture_output=True, text=True, env=environment(),
                              timeout=60)
        self.assertEqual(done.returncode, 0)   # paste's status
        got = [line.split("\t") for line in done.stdout.splitlines()]
        self.assertEqual(len(got), len(rows))
        for (text, name), (got_text, got_name, answer) in zip(rows, got):
            with self.subTest(name):
                self.assertEqual((got_text, got_name), (text, name))
                if text in ("", "not a date", "2024-02-30"):
                    self.assertEqual(answer, "")
                else:
                    self.assertEqual(answer, str(np.busday_offset(text, 10, roll="forward")))
        # A reason for each row with a text and no answer; none for an empty one.
        self.assertEqual(len(done.stderr.splitlines()),
                         sum(1 for text, _ in rows if text in ("not a date", "2024-02-30")))

    def test_a_line_too_long_is_answered_unkept(self):
        # 256 MB in one line, with the address space of the program bounded
        # far below what keeping it would take; not under AddressSanitizer,
        # whose shadow memory takes terabytes of address space.
        limit = resource.RLIM_INFINITY if sanitized() else 1 << 30
        line_bytes = 256 << 20
        feed = (f"printf '2024-03-08\\n'; head -c {line_bytes} /dev/zero | tr '\\0' 7; "
                "printf '\\n2024-03-11\\n'; head -c 5000 /dev/zero | tr '\\0' x")
        with subprocess.Popen(["bash", "-c", feed], stdout=subprocess.PIPE) as lines:
            with subprocess.Popen([DAYTAB, "--settings", self.settings, "--add", "1"], stdin=lines.stdout,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment(),
                                  preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit))) as process:
                lines.stdout.close()
                out, err = process.communicate(timeout=120)
        self.assertEqual(out, b"2024-03-11\n\n2024-03-12\n\n")
        self.assertEqual(err.decode().splitlines(),
                         ["daytab: line 2 is too long: a line may hold at most 4096 bytes.",
                          "daytab: line 4 is too long: a line may hold at most 4096 bytes."])
        self.assertEqual(process.returncode, 1)

    def test_lines_across_the_blocks_of_input(self):
        # Standard input is read 64 KiB at a time: a date that straddles two
        # blocks, and lines of exactly 4096 bytes and one more, from a file
        # (whose reads fill whole blocks).
        head = "\n" * 65530
        exact = " " * 4086 + "2024-03-11"
        over = " " * 4087 + "2024-03-11"
        path = write_file(self.folder, "input.txt", head + "2024-03-08\n" + exact + "\n" + over + "\n2024-03-15")
        with open(path) as stdin:
            done = subprocess.run([DAYTAB, "--settings", self.settings, "--add", "1"], stdin=stdin,
                                  capture_output=True, text=True, env=environment(), timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, head + "2024-03-11\n2024-03-12\n\n2024-03-18\n")
        self.assertEqual(done.stderr, "daytab: line 65533 is too long: a line may hold at most 4096 bytes.\n")

    def test_control_characters_are_shown_escaped(self):
        status, out, err = run(["--settings", self.settings, "--add", "1"],
                               "\x1b]0;pwned\x07\x00tail\n\x1b[2Jx\n2024-03-08\n")
        self.assertEqual((status, out), (1, "\n\n2024-03-11\n"))
        self.assertNotRegex(err, "[\x00-\x09\x0b-\x1f\x7f]")
        self.assertIn(quoted("\\e]0;pwned\\a\\0tail"), err)
        self.assertIn("line 2: " + quoted("\\e[2Jx"), err)

    def test_only_good_lines(self):
        status, out, err = run(["--settings", self.settings, "--add", "2", "--locale-format"],
                               "3/8/2024\n2024-03-09\n", LC_ALL="en_US.UTF-8")
        self.assertEqual((status, out, err), (0, "3/12/2024\n3/13/2024\n", ""))

    def test_each_line_is_answered_as_it_comes(self):
        with subprocess.Popen([DAYTAB, "--settings", self.settings, "--add", "1"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment()) as process:
            try:
                for line, want in ((b"2024-03-08\n", b"2024-03-11\n"), (b"2024-03-11\n", b"2024-03-12\n")):
                    process.stdin.write(line)
                    process.stdin.flush()
                    ready, _, _ = select.select([process.stdout], [], [], 10)
                    self.assertTrue(ready, "no answer while standard input stays open")
                    self.assertEqual(process.stdout.readline(), want)
                process.stdin.close()
                self.assertEqual(process.wait(timeout=10), 0)
            finally:
                process.kill()


class LibrariesTest(TempFolderTest):
    """The command line loads QtCore without QtGui or QtWidgets; only the window loads them."""

    def loaded(self, args, stdin="", program=None):
        """The shared objects the dynamic loader opened for one run, from LD_DEBUG=files."""
        prefix = os.path.join(self.folder, "ld")
        for name in os.listdir(self.folder):
            if name.startswith("ld."):
                os.remove(os.path.join(self.folder, name))
        done = subprocess.run([program or DAYTAB, *args], input=stdin, capture_output=True, text=True,
                              env=environment(LD_DEBUG="files", LD_DEBUG_OUTPUT=prefix), timeout=60,
                              preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
        opened = set()
        for name in os.listdir(self.folder):
            if name.startswith("ld."):
                with open(os.path.join(self.folder, name)) as f:
                    opened |= set(re.findall(r"file=(\S+)", f.read()))
        return done, {os.path.basename(path) for path in opened}

    def test_the_command_line_loads_no_window_libraries(self):
        christmas = write_file(self.folder, "christmas.ics",
                               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:x\r\n"
                               "DTSTART;VALUE=DATE:20271225\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        settings = write_file(self.folder, "own.dat", settings_text({0, 6}, []))
        alone = os.path.join(self.folder, "alone")
        os.mkdir(alone)
        s = ["--settings", settings]
        # name: (args, standard input, program)
        table = {
            "--add": ([*s, "--add", "10", "2027-01-01"], "", None),
            "--add from standard input": ([*s, "--add", "10"], "2027-01-01\n", None),
            "--subtract": ([*s, "--subtract", "3", "2027-01-01"], "", None),
            "--count": ([*s, "--count", "2027-01-01", "2027-02-01"], "", None),
            "--list": ([*s, "--list"], "", None),
            "--regions": (["--regions"], "", None),
            "--add with a region's holidays": ([*s, "--region", "DE", "--add", "1", "2027-01-01"], "", None),
            "--import": ([*s, "--import", christmas], "", None),
            "--export": ([*s, "--export", os.path.join(self.folder, "out.ics")], "", None),
            "--help": (["--help"], "", None),
            "--version": (["--version"], "", None),
            "a wrong use": (["--frobnicate"], "", None),
            "the window without its library": ([], "", shutil.copy(DAYTAB, alone)),
        }
        for name, (args, stdin, program) in table.items():
            with self.subTest(name):
                done, opened = self.loaded(args, stdin, program)
                self.assertIn("libQt6Core.so.6", opened, done.stderr)
                self.assertFalse({"libQt6Gui.so.6", "libQt6Widgets.so.6"} & opened, sorted(opened))
                self.assertLess(done.returncode, 128, done.stderr)

    def test_the_window_loads_them(self):
        # Without a display the window's toolkit gives up, after loading.
        done, opened = self.loaded([])
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("libdaytab-window.so", opened)
        self.assertLessEqual({"libQt6Gui.so.6", "libQt6Widgets.so.6"}, opened)
class TranslatedTest(TempFolderTest):
    """The command line in the user's language: the program's texts, Qt's
    own and the plural forms."""

    def test_german_help(self):
        status, out, err = run(["--help"], LANGUAGE="de", LC_ALL="de_DE.UTF-8")
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        # Qt's own texts, from its German catalogue.
        self.assertIn("Optionen:", lines)
        self.assertIn("Argumente:", lines)
        for option, text in (("-h, --help", "Zeigt Hilfe zu den Kommandozeilenoptionen an."),
                             ("-v, --version", "Zeigt Versionsinformation an.")):
            with self.subTest(option):
                self.assertRegex(out, rf"\n  {re.escape(option)} +{re.escape(text)}\n")
        # The program's own.
        self.assertRegex(out, r"\n  --count +Die Anzahl der Arbeitstage nach FROM")
        self.assertIn("NETTOARBEITSTAGE", out)
        self.assertNotIn("Displays", out)

    def test_isolates_only_in_a_right_to_left_message(self):
        # A quoted text keeps its isolates (U+2068 ... U+2069) where the
        # sentence reads right to left, and has none in a left-to-right one.
        for language, locale, isolated in (("en", "en_US.UTF-8", False), ("de", "de_DE.UTF-8", False),
                                           ("ar", "ar_EG.UTF-8", True), ("he", "he_IL.UTF-8", True)):
            with self.subTest(language):
                status, out, err = run(["--settings", self.settings, "--add", "1", "soon"],
                                       LANGUAGE=language, LC_ALL=locale)
                self.assertEqual((status, out), (2, ""))
                self.assertIn("\u2068soon\u2069" if isolated else 'soon', err)
                self.assertEqual("\u2068" in err, isolated, err)

    def test_lists_parted_as_the_language_parts_them(self):
        # language: how the list of the options that ask for something starts
        table = {"en": ("en_US.UTF-8", "--add, --subtract, --count"),
                 "ja": ("ja_JP.UTF-8", "--add、--subtract、--count"),
                 "ar": ("ar_EG.UTF-8", "--add، --subtract، --count")}
        for language, (locale, start) in table.items():
            with self.subTest(language):
                status, out, err = run(["--settings", self.settings, "--add", "1", "--count", "2024-01-01",
                                        "2024-01-02"], LANGUAGE=language, LC_ALL=locale)
                self.assertEqual((status, out), (2, ""))
                self.assertIn(start, err)

    def test_a_warning_goes_on_as_the_language_does_after_its_label(self):
        # language: (locale, how the warning for a count past DE's data starts)
        table = {
            "fr": ("fr_FR.UTF-8", "avertissement\u00a0: les jours fériés de DE ne sont connus que pour 1990–2060"),
            "es": ("es_ES.UTF-8", "aviso: los festivos oficiales de DE solo se conocen para 1990–2060"),
            "pl": ("pl_PL.UTF-8", "ostrzeżenie: dni ustawowo wolne dla DE są znane tylko w latach 1990–2060"),
            "ru": ("ru_RU.UTF-8", "предупреждение: государственные праздники DE известны только за 1990–2060"),
            # Egyptian Arabic writes the years in its own digits.
            "ar": ("ar_EG.UTF-8", "تحذير: العطلات الرسمية لـ \u2068DE\u2069 معروفة للفترة ١٩٩٠–٢٠٦٠ فقط"),
        }
        for language, (locale, start) in table.items():
            with self.subTest(language):
                status, out, err = run(["--settings", self.settings, "--region", "DE", "--add", "30", "2060-12-20"],
                                       LANGUAGE=language, LC_ALL=locale)
                self.assertEqual(status, 0, err)
                self.assertIn(start, err)

    def test_plural_forms(self):
        # language: {number of dates: the words that must go with it}
        table = {
            "ru": {0: "указано 0", 1: "указана 1", 3: "указаны 3", 4: "указаны 4", 5: "указано 5",
                   11: "указано 11", 21: "указана 21", 22: "указаны 22", 25: "указано 25"},
            # Egyptian Arabic writes its counts in Arabic-Indic digits.
            "ar": {0: "لم يُعطَ أي تاريخ", 1: "تاريخ واحد", 3: "٣ تواريخ", 11: "١١ تاريخًا", 100: "١٠٠ تاريخ"},
        }
        locales = {"ru": "ru_RU.UTF-8", "ar": "ar_EG.UTF-8"}
        for language, forms in table.items():
            for count, words in forms.items():
                with self.subTest(language=language, count=count):
                    dates = [(datetime.date(2024, 1, 1) + datetime.timedelta(days=i)).isoformat()
                             for i in range(count)]
                    status, out, err = run(["--settings", self.settings, "--count", *dates],
                                           LANGUAGE=language, LC_ALL=locales[language])
                    self.assertEqual((status, out), (2, ""))
                    self.assertIn(words, err.splitlines()[0])


def source_days(code, first, last):
    """{date: [(type, substitute, English name)]} of date-holidays itself,
    asked through tests/source_holidays.js."""
    modules = os.environ.get("DAYTAB_HOLIDAY_MODULES")
    if modules is None:
        raise unittest.SkipTest("DAYTAB_HOLIDAY_MODULES names no holiday sources")
    if not os.path.isdir(modules):
        raise AssertionError(f"the holiday sources {modules} are not installed")
    done = subprocess.run([os.environ.get("DAYTAB_NODE", "node"),
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), "source_holidays.js"),
                           modules, code, str(first), str(last)], capture_output=True, text=True, check=True)
    days = {}
    for line in done.stdout.splitlines():
        date, kind, substitute, name = line.split("\t")
        days.setdefault(datetime.date.fromisoformat(date), []).append((kind, substitute == "1", name))
    return days


class RegionTest(TempFolderTest):
    """The built-in public holidays: --regions, and --add and --count with
    --region, against date-holidays' own holidays through numpy."""

    def public_days(self, code, first, last, kinds=("public",)):
        return {day for day, entries in source_days(code, first, last).items()
                if any(kind in kinds for kind, _, _ in entries)}

    def test_regions_lists_every_region_with_its_years(self):
        status, out, err = run(["--regions"])
        self.assertEqual((status, err), (0, ""))
        rows = [line.split("\t") for line in out.splitlines()]
        self.assertTrue(all(len(row) in (3, 4) for row in rows), rows[:3])
        codes = [row[0] for row in rows]
        self.assertEqual(codes, sorted(codes))
        self.assertGreaterEqual(len(codes), 600)
        for code in ("IN", "ID", "PK", "BD", "EG", "VN", "TH", "SA", "AE", "DE-BY", "US-TX"):
            self.assertIn(code, codes)
        names = {row[0]: row[1] for row in rows}
        years = {row[0]: row[2:] for row in rows}
        self.assertEqual(names["DE-BY"], "Bavaria")
        self.assertEqual(names["JP"], "Japan")
        self.assertEqual(years["DE-BY"], ["1990-2060"])
        self.assertEqual(years["CN"], ["1990-2060", "official until 2026"])
        # In the interface language where the source has the name.
        status, out, err = run(["--regions"], LANGUAGE="de", LC_ALL="de_DE.UTF-8")
        names = {line.split("\t")[0]: line.split("\t")[1] for line in out.splitlines()}
        self.assertEqual((names["DE-BY"], names["DE"], names["JP"]), ("Bayern", "Deutschland", "Japan"))

    def test_answers_agree_with_numpy_given_the_sources_holidays(self):
        rng = random.Random(SEED + 30)
        listed = [datetime.date(2027, 3, 30), datetime.date(2027, 12, 24), datetime.date(2027, 3, 29)]
        path = write_file(self.folder, "listed.dat", settings_text({0, 6}, listed))
        for code, options, kinds in (("DE-BY", [], ("public",)), ("GB", [], ("public",)), ("JP", [], ("public",)),
                                     ("BR", [], ("public",)), ("DE", ["--bank-holidays"], ("public", "bank")),
                                     ("BR", ["--bank-holidays", "--optional-days"], ("public", "bank", "optional"))):
            holidays = self.public_days(code, 2020, 2040, kinds) | set(listed)
            busdaycal = np.busdaycalendar(weekmask="1111100", holidays=sorted(holidays))
            starts = [datetime.date(2024, 1, 1) + datetime.timedelta(days=rng.randrange(365 * 10))
                      for _ in range(40)]
            for option, sign, roll in (("--add", 1, "forward"), ("--subtract", -1, "backward")):
                for count in (1, rng.randint(2, 40), rng.randint(100, 1000)):
                    want = np.busday_offset(np.array(starts, dtype="datetime64[D]"), sign * count, roll=roll,
                                            busdaycal=busdaycal)
                    with self.subTest(code=code, options=options, option=option, count=count, seed=SEED):
                        self.assertEqual(run(["--settings", path, "--region", code.lower(), *options, option,
                                              str(count), *(d.isoformat() for d in starts)]),
                                         (0, "".join(f"{a}\n" for a in want), ""))
            first, second = sorted(rng.sample(starts, 2))
            want = np.busday_count(np.datetime64(first) + 1, np.datetime64(second) + 1, busdaycal=busdaycal)
            with self.subTest(code=code, count=(first, second), seed=SEED):
                self.assertEqual(run(["--settings", path, "--region", code, *options, "--count", first.isoformat(),
                                      second.isoformat()]), (0, f"{want}\n", ""))

    def test_easter_monday_in_bavaria_and_none(self):
        # Thursday 25 March 2027; Good Friday the 26th, Easter Monday the 29th.
        table = {
            "the region's days are skipped": (["--region", "DE-BY", "--add", "1", "2027-03-25"], "2027-03-30\n"),
            "none counts none": (["--region", "none", "--add", "1", "2027-03-25"], "2027-03-26\n"),
            "counted across": (["--region", "DE-BY", "--count", "2027-03-24", "2027-03-31"], "3\n"),
            "an observed day counts": (["--region", "US", "--add", "1", "2027-07-02"], "2027-07-06\n"),
        }
        for name, (args, want) in table.items():
            with self.subTest(name):
                self.assertEqual(run(["--settings", self.settings, *args]), (0, want, ""))

    def test_a_warning_when_answers_pass_the_years_with_data_or_are_estimated(self):
        past = "warning: public holidays of DE are known for 1990\u20132060 only"
        estimated = "warning: the public holidays of CN after 2026 are estimated"
        # name: (region, args, stdin, the warning due or None)
        table = {
            "within the data": ("DE", ["--add", "3", "2021-05-03"], "", None),
            "the answer past the end": ("DE", ["--add", "30", "2060-12-20"], "", past),
            "the start before the start": ("DE", ["--add", "1", "1989-12-29"], "", past),
            "a count across the end": ("DE", ["--count", "2060-06-01", "2061-06-01"], "", past),
            "standard input, once for all lines": ("DE", ["--add", "1"], "2024-01-02\n2061-01-02\n1989-01-02\n",
                                                   past),
            "subtract back before the start": ("DE", ["--subtract", "10", "1990-01-05"], "", past),
            "China's official year": ("CN", ["--count", "2026-01-01", "2026-12-31"], "", None),
            "China's estimated year": ("CN", ["--add", "1", "2027-10-01"], "", estimated),
            "a count into the estimated years": ("CN", ["--count", "2026-12-01", "2027-01-10"], "", estimated),
        }
        for name, (region, args, stdin, due) in table.items():
            with self.subTest(name):
                status, out, err = run(["--settings", self.settings, "--region", region, *args], stdin)
                self.assertEqual(status, 0, err)
                self.assertTrue(out)
                if due:
                    self.assertEqual(err.count(due), 1, err)
                else:
                    self.assertNotIn("warning", err)

    def test_china_2026_counts_the_state_councils_arrangement(self):
        # National Day and the Mid-Autumn Festival: 1 to 7 October off.
        self.assertEqual(run(["--settings", self.settings, "--region", "CN", "--add", "1", "2026-09-30"]),
                         (0, "2026-10-08\n", ""))
        # The Spring Festival: 15 to 23 February off, Saturday 14 February a
        # make-up working day; Tuesday the 24th the first working day after.
        self.assertEqual(run(["--settings", self.settings, "--region", "CN", "--count", "2026-02-13",
                              "2026-02-24"]), (0, "2\n", ""))

    def test_set_region_writes_the_file_as_save_does(self):
        listed = [datetime.date(2027, 3, 30)]
        before = settings_text({0, 6}, listed)
        path = write_file(self.folder, "region.dat", before)
        # One after the other: name: (--set-region's arguments, the region
        # section written after the rest or None for none, then questions
        # and their answers with that file).  The choices of days are written
        # after the code, and count: 24 December 2027, a Friday, is a bank
        # holiday in Germany; --region still overrides the file's region.
        steps = {
            "a region": (["de-by"], "DE-BY\r\n",
                         [(["--add", "1", "2027-03-26"], "2027-04-01\n"),
                          (["--region", "none", "--add", "1", "2027-03-26"], "2027-03-29\n")]),
            "none": (["none"], None, []),
            "bank holidays": (["DE", "--bank-holidays"], "DE\r\nbank holidays\r\n",
                              [(["--add", "1", "2027-12-23"], "2027-12-27\n")]),
            "both choices": (["BR", "--optional-days", "--bank-holidays"],
                             "BR\r\nbank holidays\r\noptional days\r\n", []),
            "no choices": (["DE"], "DE\r\n", [(["--add", "1", "2027-12-23"], "2027-12-24\n")]),
            "none again": (["none"], None, []),
        }
        for name, (args, region, questions) in steps.items():
            with self.subTest(name):
                self.assertEqual(run(["--settings", path, "--set-region", *args]), (0, "", ""))
                with open(path, newline="") as f:
                    self.assertEqual(f.read(), before + ("" if region is None else
                                                         "--- Region ----------\r\n" + region))
                for question, answer in questions:
                    self.assertEqual(run(["--settings", path, *question]), (0, answer, ""))
        # A new file is made with the start-up settings and the region.
        new = os.path.join(self.folder, "new", "daytab.dat")
        status, out, err = run(["--settings", new, "--set-region", "US"])
        self.assertEqual((status, out), (0, ""))
        with open(new, newline="") as f:
            self.assertEqual(f.read(), settings_text({0, 6}, []) + "--- Region ----------\r\nUS\r\n")

    def test_a_file_with_an_unknown_region_is_refused(self):
        path = write_file(self.folder, "unknown.dat",
                          settings_text({0, 6}, []) + "--- Region ----------\r\nZZ-9\r\n")
        for args in (["--add", "1", "2027-03-26"], ["--set-region", "DE"], ["--region", "DE", "--count",
                                                                              "2027-01-01", "2027-02-01"]):
            with self.subTest(args=args):
                status, out, err = run(["--settings", path, *args])
                self.assertEqual((status, out), (1, ""))
                self.assertIn(quoted("ZZ-9"), err)
                self.assertIn(path, err)

    def test_list_prints_the_list_then_the_regions_days_in_the_years(self):
        listed = [datetime.date(2027, 3, 30)]
        path = write_file(self.folder, "listed.dat", settings_text({0, 6}, listed))
        status, out, err = run(["--settings", path, "--region", "DE-BY", "--list", "--years", "2027-2028"])
        self.assertEqual((status, err), (0, ""))
        rows = [line.split("\t") for line in out.splitlines()]
        self.assertEqual(rows[0], ["2027-03-30", "Tuesday", ""])
        region_rows = rows[1:]
        source = {day: [name for kind, _, name in entries if kind == "public"]
                  for day, entries in source_days("DE-BY", 2027, 2028).items()}
        source = {day: names for day, names in source.items() if names}
        self.assertEqual([datetime.date.fromisoformat(r[0]) for r in region_rows], sorted(source))
        for date_text, weekday, name in region_rows:
            day = datetime.date.fromisoformat(date_text)
            self.assertEqual(weekday, WEEKDAYS[(day.weekday() + 1) % 7])
            self.assertEqual(name, " / ".join(source[day]) + " (DE-BY)")
        # Without --years: this year and the next; without a region, the list alone.
        this_year = datetime.date.today().year
        status, out, err = run(["--settings", path, "--region", "FR", "--list"])
        years = {line[:4] for line in out.splitlines()[1:]}
        self.assertEqual(years, {str(this_year), str(this_year + 1)})
        self.assertEqual(run(["--settings", path, "--list", "--years", "2027-2028"]),
                         (0, "2027-03-30\tTuesday\t\n", ""))
        # An observed day, a bank holiday and an estimated day say so; the
        # span past the data warns.
        status, out, err = run(["--settings", path, "--region", "US", "--list", "--years", "2027-2027"])
        self.assertIn("2027-07-05\tMonday\tIndependence Day (observed, US)\n", out)
        status, out, err = run(["--settings", path, "--region", "DE", "--bank-holidays", "--list", "--years",
                                "2027-2027"])
        self.assertIn("2027-12-24\tFriday\tChristmas Eve (bank holiday, DE)\n", out)
        status, out, err = run(["--settings", path, "--region", "CN", "--list", "--years", "2027-2027"])
        self.assertIn("2027-10-01\tFriday\tNational Day (estimated, CN)\n", out)
        status, out, err = run(["--settings", path, "--region", "DE", "--list", "--years", "all"])
        self.assertEqual({line[:4] for line in out.splitlines()[1:]}, {str(y) for y in range(1990, 2061)})
        self.assertEqual(err, "")
        status, out, err = run(["--settings", path, "--region", "DE", "--list", "--years", "2060-2061"])
        self.assertIn("known for 1990\u20132060 only", err)

    def test_names_in_the_interface_language(self):
        # name: (language, locale, region, the day, its name)
        table = {
            "German": ("de", "de_DE.UTF-8", "DE-BY", "2026-12-26", "2. Weihnachtstag"),
            "Japanese": ("ja", "ja_JP.UTF-8", "JP", "2026-01-12", "成人の日"),
            "Chinese": ("zh_CN", "zh_CN.UTF-8", "CN", "2026-10-01", "国庆节"),
            "French": ("fr", "fr_FR.UTF-8", "FR", "2026-07-14", "Fête Nationale de la France"),
            "Arabic": ("ar", "ar_EG.UTF-8", "EG", "2026-07-23", "يوم الثورة"),
            "English": ("en", "en_US.UTF-8", "JP", "2026-01-12", "Coming of Age Day"),
        }
        for name, (language, locale, region, day, holiday) in table.items():
            with self.subTest(name):
                status, out, err = run(["--settings", self.settings, "--region", region, "--list", "--years",
                                        "2026-2026"], LANGUAGE=language, LC_ALL=locale)
                self.assertEqual(status, 0, err)
                self.assertIn(f"{day}\t", out)
                line = next(l for l in out.splitlines() if l.startswith(day))
                self.assertEqual(line.split("\t")[2], f"{holiday} ({region})")

    def test_export_writes_the_list_and_the_regions_days(self):
        try:
            import icalendar
        except ImportError:
            self.skipTest("python3-icalendar is missing")
        path = write_file(self.folder, "listed.dat", settings_text({0, 6}, [datetime.date(2027, 3, 29)]))
        ics = os.path.join(self.folder, "out.ics")
        self.assertEqual(run(["--settings", path, "--region", "DE-BY", "--export", ics, "--years", "2027-2027"]),
                         (0, "", ""))
        with open(ics, "rb") as f:
            events = [e for e in icalendar.Calendar.from_ical(f.read()).walk("VEVENT")]
        got = [(e.decoded("DTSTART"), str(e.get("SUMMARY"))) for e in events]
        source = {day: [name for kind, _, name in entries if kind == "public"]
                  for day, entries in source_days("DE-BY", 2027, 2027).items()}
        want = [(datetime.date(2027, 3, 29), "Non-working day")]
        want += [(day, " / ".join(names) + " (DE-BY)") for day, names in sorted(source.items()) if names]
        self.assertEqual(got, want)
        # Easter Monday is both listed and the region's: two events, two UIDs.
        self.assertEqual(len({str(e.get("UID")) for e in events}), len(events))

    def test_wrong_uses(self):
        # name: (args, text the message must hold)
        table = {
            "an unknown code": (["--region", "XX", "--add", "1", "2027-01-04"], quoted("XX")),
            "a code twice": (["--region", "DE", "--region", "FR", "--add", "1", "2027-01-04"], "more than once"),
            "regions with a date": (["--regions", "2027-01-04"], "2027-01-04"),
            "regions with add": (["--regions", "--add", "1", "2027-01-04"], "--regions"),
            "regions with region": (["--regions", "--region", "DE"], "--regions"),
            "set-region with region": (["--set-region", "DE", "--region", "FR"], "--set-region"),
            "set-region twice": (["--set-region", "DE", "--set-region", "FR"], "more than once"),
            "region with import": (["--region", "DE", "--import", "x.ics"], "--import"),
            "years with add": (["--region", "DE", "--years", "2027-2028", "--add", "1", "2027-01-04"], "--years"),
            "set-region of an unknown code": (["--set-region", "DE-XX"], quoted("DE-XX")),
            "bank holidays without a region": (["--bank-holidays", "--add", "1", "2027-01-04"], "--bank-holidays"),
            "optional days with none": (["--set-region", "none", "--optional-days"], "--optional-days"),
        }
        with open(self.settings, "rb") as f:
            before = f.read()
        for name, (args, text) in table.items():
            with self.subTest(name):
                status, out, err = run(["--settings", self.settings, *args])
                self.assertEqual((status, out), (2, ""))
                self.assertIn(text, err)
                # Nothing is written.
                with open(self.settings, "rb") as f:
                    self.assertEqual(f.read(), before)


class DispatchTest(TempFolderTest):
    """Only a bare call opens the window; every other call is the command line's."""

    def test_a_calendar_file_that_cannot_be_opened_is_named(self):
        os.mkdir(os.path.join(self.folder, "folder.ics"))
        os.symlink(os.path.join(self.folder, "gone.ics"), os.path.join(self.folder, "link.ics"))
        missing = os.path.join(self.folder, "missing.ics")
        table = {
            "missing": (missing, f'daytab: There is no calendar file "{missing}".\n'),
            "a folder": (os.path.join(self.folder, "folder.ics"),
                         f'daytab: The calendar file "{self.folder}/folder.ics" cannot be read. '),
            "a link that leads nowhere": (os.path.join(self.folder, "link.ics"),
                                          f'daytab: The calendar file "{self.folder}/link.ics" cannot be read. '
                                          f'This is a symbolic link to "{self.folder}/gone.ics", and there is no '
                                          "such file."),
        }
        for display in (None, ":4242"):
            extra = {} if display is None else {"DISPLAY": display}
            for name, (path, says) in table.items():
                with self.subTest(name, display=display):
                    done = subprocess.run([DAYTAB, path], capture_output=True, text=True, cwd=self.folder,
                                          env=environment(**extra), timeout=60)
                    self.assertEqual((done.returncode, done.stdout), (1, ""))
                    self.assertTrue(done.stderr.startswith(says), done.stderr)
                    self.assertNotIn("belongs to no option", done.stderr)

    def test_without_options_the_window_needs_a_display(self):
        calendar = write_file(self.folder, "holidays.ics", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n")
        team = os.path.join(self.folder, "team.dat")
        for args in ([], ["-platform", "xcb"], ["-reverse"], [calendar], ["-style=fusion", calendar],
                     ["--settings", team], [f"--settings={team}"], ["--settings", team, calendar],
                     [calendar, "--settings", team], ["-reverse", "--settings", team]):
            with self.subTest(args=args):
                done = subprocess.run([DAYTAB, *args], capture_output=True, text=True, env=environment(),
                                      timeout=60, preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
                self.assertNotEqual(done.returncode, 0)
                self.assertIn("xcb", done.stderr)

    def test_a_wrong_use_never_needs_a_display(self):
        os.mkdir(os.path.join(self.folder, "folder.ics"))
        write_file(self.folder, "b.ics", "")
        for display in (None, ":4242"):
            extra = {} if display is None else {"DISPLAY": display}
            for args in (["--frobnicate"], ["foo"], ["-x"], ["b.ics", "b.ics"], ["-platform", "xcb", "foo"],
                         ["--settings"], ["--settings", ""], ["--settings="], ["--settings", "a.dat", "foo"],
                         ["--settings", "a.dat", "--settings", "b.dat"], ["--settings", "a.dat", "b.ics", "b.ics"]):
                with self.subTest(args=args, display=display):
                    done = subprocess.run([DAYTAB, *args], capture_output=True, text=True, cwd=self.folder,
                                          env=environment(**extra), timeout=60)
                    self.assertEqual((done.returncode, done.stdout), (2, ""))
                    self.assertTrue(done.stderr.startswith("daytab: "), done.stderr)
                    self.assertIn("--help", done.stderr.splitlines()[-1])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    DAYTAB = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
