#!/usr/bin/python3
"""The make-up working days of China's public holiday calendar, against the
npm package chinese-days, which ships its data both as JSON and as an
iCalendar feed.

    chinese_days_test.py DAYTAB CHINESE_DAYS_DIST

Importing the feed (dist/holidays.ics) for 2025-2026 with the real
executable must give exactly the JSON's days off of those years
(dist/chinese-days.json, "holidays") as holidays and its make-up working
days ("workdays") as working dates; --count and --list must then count and
mark them so.
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import unittest

DAYTAB = None
DIST = None
YEARS = (2025, 2026)


def run(args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C", LANG="C")
    done = subprocess.run([DAYTAB, *args], capture_output=True, text=True, env=env, timeout=60)
    return done.returncode, done.stdout, done.stderr


def sections(path):
    """The holidays and the working dates of a settings file, read here."""
    with open(path, newline="") as f:
        lines = f.read().split("\r\n")
    count = int(lines[9])

    def day(text):
        m, d, y = (int(part) for part in text.split("/"))
        return datetime.date(y, m, d)

    holidays = {day(line) for line in lines[10:10 + count]}
    working = set()
    if "--- Working days ----------" in lines:
        for line in lines[lines.index("--- Working days ----------") + 1:]:
            if not line or line.startswith("--- "):
                break
            working.add(day(line))
    return holidays, working


class ChineseDaysFeedTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(DIST, "chinese-days.json"), encoding="utf-8") as f:
            data = json.load(f)
        pick = lambda table: {datetime.date.fromisoformat(k) for k in table if int(k[:4]) in YEARS}
        self.days_off = pick(data["holidays"])
        self.make_up = pick(data["workdays"])
        self.folder = tempfile.TemporaryDirectory(prefix="daytab-chinese-days-")
        self.addCleanup(self.folder.cleanup)
        self.settings = os.path.join(self.folder.name, "daytab.dat")

    def test_the_feed_imports_as_the_json_says(self):
        self.assertGreater(len(self.days_off), 50)
        self.assertGreater(len(self.make_up), 8)
        feed = os.path.join(DIST, "holidays.ics")
        status, out, err = run(["--settings", self.settings, "--import", feed, "--years", f"{YEARS[0]}-{YEARS[1]}"])
        self.assertEqual(status, 0, err)
        self.assertIn(f"Holidays added: {len(self.days_off)}\n", out)
        self.assertIn(f"Working days added: {len(self.make_up)}\n", out)
        holidays, working = sections(self.settings)
        self.assertEqual(sorted(holidays - self.days_off), [], "holidays the JSON does not give")
        self.assertEqual(sorted(self.days_off - holidays), [], "days off not imported")
        self.assertEqual(working, self.make_up)
        # The State Council's 2026 make-up days, among them.
        self.assertLessEqual({datetime.date(2026, 1, 4), datetime.date(2026, 2, 14), datetime.date(2026, 2, 28),
                              datetime.date(2026, 5, 9), datetime.date(2026, 9, 20), datetime.date(2026, 10, 10)},
                             working)

        # The working days count, and --list marks them.
        status, out, err = run(["--settings", self.settings, "--list"])
        self.assertEqual(status, 0, err)
        marked = {datetime.date.fromisoformat(line.split("\t")[0]) for line in out.splitlines()
                  if line.endswith("\tworking")}
        self.assertEqual(marked, self.make_up)
        # Every day of the two years, counted one at a time by the JSON's
        # rules, against --count.
        first, last = datetime.date(YEARS[0], 1, 1), datetime.date(YEARS[1], 12, 31)
        want = sum(1 for i in range((last - first).days + 1)
                   for d in [first + datetime.timedelta(days=i)]
                   if d in self.make_up or (d.weekday() < 5 and d not in self.days_off))
        status, out, err = run(["--settings", self.settings, "--count", (first - datetime.timedelta(days=1)).isoformat(),
                                last.isoformat()])
        self.assertEqual((status, out, err), (0, f"{want}\n", ""))


class RegionChinaTest(unittest.TestCase):
    """The built-in calendar of China (--region CN) against the same JSON:
    every month of 2025-2026 has the JSON's number of working days, and the
    State Council's make-up days of 2026 are working days.  With a settings
    file of Saturday and Sunday off and no holidays of its own, so that the
    answers do not hang on a daytab.dat beside the program."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.settings = os.path.join(self.folder.name, "daytab.dat")
        with open(self.settings, "w", newline="") as f:
            f.write("\r\n".join(["--- Weekends ----------", "true", *["false"] * 5, "true",
                                   "--- Holidays ----------", "0", ""]))

    def tearDown(self):
        self.folder.cleanup()

    def run_cn(self, args):
        return run(["--settings", self.settings, "--region", "CN", *args])

    def setUp(self):
        # A settings file of its own: Saturday and Sunday off, no holidays,
        # whatever file the window's Read would read.
        self.folder = tempfile.TemporaryDirectory(prefix="daytab-china-")
        self.addCleanup(self.folder.cleanup)
        self.settings = os.path.join(self.folder.name, "daytab.dat")
        with open(self.settings, "w", newline="") as f:
            f.write("".join(line + "\r\n" for line in ["--- Weekends ----------", "true", *["false"] * 5, "true",
                                                        "--- Holidays ----------", "0"]))

    def china(self, *args):
        return run(["--settings", self.settings, "--region", "CN", *args])

    def test_every_month_counts_as_the_json_says(self):
        with open(os.path.join(DIST, "chinese-days.json"), encoding="utf-8") as f:
            data = json.load(f)
        days_off = {datetime.date.fromisoformat(k) for k in data["holidays"]}
        make_up = {datetime.date.fromisoformat(k) for k in data["workdays"]}
        for year in YEARS:
            for month in range(1, 13):
                first = datetime.date(year, month, 1)
                last = (first + datetime.timedelta(days=32)).replace(day=1) - datetime.timedelta(days=1)
                want = sum(1 for i in range((last - first).days + 1)
                           for d in [first + datetime.timedelta(days=i)]
                           if d in make_up or (d.weekday() < 5 and d not in days_off))
                with self.subTest(year=year, month=month):
                    status, out, err = self.run_cn(["--count",
                                            (first - datetime.timedelta(days=1)).isoformat(), last.isoformat()])
                    self.assertEqual((status, out), (0, f"{want}\n"), err)

    def test_the_state_councils_2026(self):
        # February 2026: 20 weekdays; the Spring Festival holiday of 15 to 23
        # February takes 6 of them (16 to 20 and 23 February), and Saturdays
        # 14 and 28 February are worked: 16 working days.
        self.assertEqual(self.run_cn(["--count", "2026-01-31", "2026-02-28"]), (0, "16\n", ""))
        make_up = ["2026-01-04", "2026-02-14", "2026-02-28", "2026-05-09", "2026-09-20", "2026-10-10"]
        for day in make_up:
            before = (datetime.date.fromisoformat(day) - datetime.timedelta(days=1)).isoformat()
            with self.subTest(day=day):
                self.assertEqual(self.run_cn(["--count", before, day]), (0, "1\n", ""))
        self.assertEqual(self.run_cn(["--add", "1", "2026-02-13"]), (0, "2026-02-14\n", ""))
        status, out, err = self.run_cn(["--list", "--years", "2026-2026"])
        self.assertEqual(status, 0, err)
        listed = [line.split("\t")[0] for line in out.splitlines() if line.endswith("\tMake-up day (CN)\tworking")]
        self.assertEqual(listed, make_up)


if __name__ == "__main__":
    DAYTAB, DIST = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
