#!/usr/bin/python3
"""Repeat rules against outside oracles, through the program's reader process.

    recurrence_oracle_test.py TOOL DAYTAB SHIM (libical | rfc | seeded)

TOOL is holiday_calendar_tool (its import reads in the reader process, its
"raw" prints libical's own expansion without the program's checks), DAYTAB
the program, SHIM the library that makes libical crash inside the reader.
libical: the rules that libical 3.0.16 expands wrongly, one of each kind:
libical's own dates differ from python3-dateutil's (or leave out DTSTART,
the first date by RFC 5545), and the import refuses them naming the RRULE's
line and the reason, in the reader and through --import; the rule that makes
libical read freed memory, 50 times through --import; and libical made to
crash inside the reader, through --import, which refuses and keeps the
settings file.
rfc: the examples of RFC 5545 section 3.8.5.3 in their whole-day forms, with
the dates the RFC lists typed in: every one that lists all its dates (up to
100), and the endless ones within the years the RFC lists.
seeded: 150 rules from a seeded random source, each checked against
python3-dateutil: the same dates, or refused naming its line.
Exits 77 (skipped) when python3-dateutil is missing.
"""
import datetime
import os
import random
import re
import subprocess
import sys
import tempfile

TOOL, DAYTAB, SHIM = sys.argv[1:4]
RULE_LINE = 7   # the RRULE's line in the calendar that calendar() writes

try:
    from dateutil.rrule import rrulestr
except ImportError:
    print("SKIP: the Python module dateutil is missing (Debian package python3-dateutil)")
    sys.exit(77)


def calendar(start, rule, summary="Rule"):
    """A calendar of one whole-day event, its RRULE on line 7."""
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:rule\r\n"
            f"DTSTART;VALUE=DATE:{start}\r\nRRULE:{rule}\r\nSUMMARY:{summary}\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")


def day(text):
    return datetime.date(int(text[:4]), int(text[4:6]), int(text[6:8]))


def import_rule(folder, start, rule, years):
    """The dates the reader gives, or the refusal's words."""
    path = os.path.join(folder, "rule.ics")
    with open(path, "w", newline="") as f:
        f.write(calendar(start, rule))
    done = subprocess.run([TOOL, "import", path, years], capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        return None, done.stderr.strip()
    return [datetime.date.fromisoformat(line.split("\t")[0]) for line in done.stdout.splitlines()], ""


def raw(start, rule):
    done = subprocess.run([TOOL, "raw", start, rule], capture_output=True, text=True, timeout=60)
    return [datetime.date.fromisoformat(line) for line in done.stdout.splitlines()] if done.returncode == 0 else None


def oracle(start, rule, limit=500):
    dates = []
    for d in rrulestr(rule, dtstart=datetime.datetime.combine(day(start), datetime.time())):
        if len(dates) == limit:
            break
        dates.append(d.date())
    return dates


# --- the rules libical expands wrongly ---------------------------------------------------

FAMILIES = [
    ("YearlyMonthDayWithoutMonth", "20270115", "FREQ=YEARLY;BYMONTHDAY=1,15;COUNT=6",
     "a yearly rule with BYMONTHDAY but without BYMONTH cannot be expanded correctly here"),
    ("DailyNegativeMonthDay", "20270131", "FREQ=DAILY;BYMONTHDAY=-1;COUNT=4",
     "a negative BYMONTHDAY in a daily rule cannot be expanded correctly here"),
    ("WeeklySetPosition", "20270104", "FREQ=WEEKLY;BYDAY=MO,WE,FR;BYSETPOS=1;COUNT=4",
     "BYSETPOS in a weekly rule cannot be expanded correctly here"),
    ("YearDayWithMonth", "20270410", "FREQ=YEARLY;BYYEARDAY=100;BYMONTH=4;COUNT=3",
     "BYYEARDAY together with BYMONTH cannot be expanded correctly here"),
    # Week 1 of 2032 begins on Monday 29 December 2031.
    ("WeekNumberAtTurnOfYear", "20320105", "FREQ=YEARLY;BYWEEKNO=2,1;BYDAY=MO,TU;COUNT=6",
     "BYWEEKNO with a week at the turn of the year"),
    # The second week from the end of 2032, counted from Thursdays, is not
    # the one libical takes.
    ("WeekNumberFromTheEnd", "20291221", "FREQ=YEARLY;BYWEEKNO=-2;BYDAY=FR;WKST=TH;COUNT=4",
     "BYWEEKNO with a week at the turn of the year"),
    # 5 January 2027 is a Tuesday: the rule's first Monday is not the start.
    ("StartLeftOut", "20270105", "FREQ=WEEKLY;BYDAY=MO;COUNT=3",
     "the rule does not give the event's own start (DTSTART)"),
]
CRASHING = ("20291216", "FREQ=YEARLY;BYWEEKNO=1,-2;WKST=SU;COUNT=12")


def run_daytab(*args, env=None):
    done = subprocess.run([DAYTAB, *args], capture_output=True, text=True, timeout=60, env=env,
                          stdin=subprocess.DEVNULL)
    return done.returncode, done.stdout, done.stderr


def libical(folder):
    failures = 0

    def check(ok, what):
        nonlocal failures
        if not ok:
            failures += 1
            print(f"FAIL: {what}")

    settings = os.path.join(folder, "daytab.dat")
    status, _, err = run_daytab("--settings", settings, "--set-region", "none")
    check(status == 0, f"--set-region none: {err}")
    with open(settings, "rb") as f:
        saved = f.read()
    for name, start, rule, reason in FAMILIES:
        wrong = raw(start, rule)
        right = oracle(start, rule)
        if name == "StartLeftOut":
            # dateutil leaves the start out as libical does; RFC 5545 counts it first.
            check(wrong is not None and day(start) not in wrong, f"{name}: libical now gives {start}")
        else:
            check(wrong != right, f"{name}: libical's own dates now agree with dateutil's: the entry can go")
        years = f"{start[:4]}-{int(start[:4]) + 10}"
        dates, words = import_rule(folder, start, rule, years)
        check(dates is None and f"(RRULE on line {RULE_LINE})" in words and reason in words,
              f"{name}: imported {dates} or refused as {words!r}")
        path = os.path.join(folder, f"{name}.ics")
        with open(path, "w", newline="") as f:
            f.write(calendar(start, rule))
        status, out, err = run_daytab("--settings", settings, "--import", path, "--years", years)
        check(status == 1 and out == "" and f"line {RULE_LINE}" in err and reason in err,
              f"{name} through --import: exit {status}, {out!r} {err!r}")
        print(f"{name}: libical gives {[d.isoformat() for d in (wrong or [])[:4]]}..., "
              f"dateutil {[d.isoformat() for d in right[:4]]}...: refused")

    path = os.path.join(folder, "crashing.ics")
    with open(path, "w", newline="") as f:
        f.write(calendar(*CRASHING))
    outcomes = set()
    for _ in range(50):
        status, out, err = run_daytab("--settings", settings, "--import", path, "--years", "2029-2041")
        outcomes.add((status, f"line {RULE_LINE}" in err and "could not" not in err))
    check(outcomes == {(1, True)}, f"the crashing rule 50 times through --import: {outcomes}")
    print("the rule that makes libical read freed memory: refused naming its line, 50 times of 50")

    # libical crashing inside the reader: the reader ends, --import refuses.
    good = os.path.join(folder, "good.ics")
    with open(good, "w", newline="") as f:
        f.write(calendar("20271224", "FREQ=YEARLY;COUNT=2"))
    env = dict(os.environ, LD_PRELOAD=SHIM, DAYTAB_READER_FAULT="crash",
               ASAN_OPTIONS="detect_leaks=0:verify_asan_link_order=0:handle_segv=0")
    status, out, err = run_daytab("--settings", settings, "--import", good, "--years", "2027-2028", env=env)
    check(status == 1 and out == "" and
          f"This calendar could not be read: the reader stopped on the rule on line {RULE_LINE} (RRULE)" in err,
          f"libical crashing in the reader: exit {status}, {out!r} {err!r}")
    with open(settings, "rb") as f:
        check(f.read() == saved, "a refused import changed the settings file")
    status, out, err = run_daytab("--settings", settings, "--import", good, "--years", "2027-2028")
    check(status == 0 and "Holidays added: 2" in out, f"the same file without the fault: {status} {out!r} {err!r}")
    return failures


# --- RFC 5545 section 3.8.5.3 ----------------------------------------------------------

def dates_of(year, month, days):
    return [datetime.date(year, month, d) for d in days]


JANUARIES = [datetime.date(y, 1, d) for y in (1998, 1999, 2000) for d in range(1, 32)]
EVERY_THURSDAY_IN_SUMMER = (dates_of(1997, 6, [5, 12, 19, 26]) + dates_of(1997, 7, [3, 10, 17, 24, 31]) +
                            dates_of(1997, 8, [7, 14, 21, 28]) + dates_of(1998, 6, [4, 11, 18, 25]) +
                            dates_of(1998, 7, [2, 9, 16, 23, 30]) + dates_of(1998, 8, [6, 13, 20, 27]) +
                            dates_of(1999, 6, [3, 10, 17, 24]) + dates_of(1999, 7, [1, 8, 15, 22, 29]) +
                            dates_of(1999, 8, [5, 12, 19, 26]))

# Name, DTSTART, RRULE (and EXDATE), the years, the RFC's dates.  UNTIL is
# a date in the whole-day form: the RFC's UNTIL=19971224T000000Z ends before
# 9:00 on 24 December, so the last day is the 23rd.
RFC = [
    ("Daily for 10 occurrences", "19970902", "FREQ=DAILY;COUNT=10", "1997-1997",
     dates_of(1997, 9, range(2, 12))),
    ("Every 10 days, 5 occurrences", "19970902", "FREQ=DAILY;INTERVAL=10;COUNT=5", "1997-1997",
     dates_of(1997, 9, [2, 12, 22]) + dates_of(1997, 10, [2, 12])),
    ("Every day in January, for 3 years (yearly)", "19980101",
     "FREQ=YEARLY;UNTIL=20000131;BYMONTH=1;BYDAY=SU,MO,TU,WE,TH,FR,SA", "1998-2000", JANUARIES),
    ("Every day in January, for 3 years (daily)", "19980101", "FREQ=DAILY;UNTIL=20000131;BYMONTH=1",
     "1998-2000", JANUARIES),
    ("Weekly for 10 occurrences", "19970902", "FREQ=WEEKLY;COUNT=10", "1997-1997",
     dates_of(1997, 9, [2, 9, 16, 23, 30]) + dates_of(1997, 10, [7, 14, 21, 28]) + dates_of(1997, 11, [4])),
    ("Weekly until December 24, 1997", "19970902", "FREQ=WEEKLY;UNTIL=19971223", "1997-1997",
     dates_of(1997, 9, [2, 9, 16, 23, 30]) + dates_of(1997, 10, [7, 14, 21, 28]) +
     dates_of(1997, 11, [4, 11, 18, 25]) + dates_of(1997, 12, [2, 9, 16, 23])),
    ("Every other week, forever", "19970902", "FREQ=WEEKLY;INTERVAL=2;WKST=SU", "1997-1998",
     dates_of(1997, 9, [2, 16, 30]) + dates_of(1997, 10, [14, 28]) + dates_of(1997, 11, [11, 25]) +
     dates_of(1997, 12, [9, 23]) + dates_of(1998, 1, [6, 20]) + dates_of(1998, 2, [3, 17]),
     "1998-02-17"),
    ("Weekly on Tuesday and Thursday for five weeks (UNTIL)", "19970902",
     "FREQ=WEEKLY;UNTIL=19971006;WKST=SU;BYDAY=TU,TH", "1997-1997",
     dates_of(1997, 9, [2, 4, 9, 11, 16, 18, 23, 25, 30]) + dates_of(1997, 10, [2])),
    ("Weekly on Tuesday and Thursday for five weeks (COUNT)", "19970902",
     "FREQ=WEEKLY;COUNT=10;WKST=SU;BYDAY=TU,TH", "1997-1997",
     dates_of(1997, 9, [2, 4, 9, 11, 16, 18, 23, 25, 30]) + dates_of(1997, 10, [2])),
    ("Every other week on Monday, Wednesday, and Friday until December 24, 1997", "19970901",
     "FREQ=WEEKLY;INTERVAL=2;UNTIL=19971223;WKST=SU;BYDAY=MO,WE,FR", "1997-1997",
     dates_of(1997, 9, [1, 3, 5, 15, 17, 19, 29]) + dates_of(1997, 10, [1, 3, 13, 15, 17, 27, 29, 31]) +
     dates_of(1997, 11, [10, 12, 14, 24, 26, 28]) + dates_of(1997, 12, [8, 10, 12, 22])),
    ("Every other week on Tuesday and Thursday, for 8 occurrences", "19970902",
     "FREQ=WEEKLY;INTERVAL=2;COUNT=8;WKST=SU;BYDAY=TU,TH", "1997-1997",
     dates_of(1997, 9, [2, 4, 16, 18, 30]) + dates_of(1997, 10, [2, 14, 16])),
    ("Monthly on the first Friday for 10 occurrences", "19970905", "FREQ=MONTHLY;COUNT=10;BYDAY=1FR",
     "1997-1998", [datetime.date(1997, 9, 5), datetime.date(1997, 10, 3), datetime.date(1997, 11, 7),
                   datetime.date(1997, 12, 5), datetime.date(1998, 1, 2), datetime.date(1998, 2, 6),
                   datetime.date(1998, 3, 6), datetime.date(1998, 4, 3), datetime.date(1998, 5, 1),
                   datetime.date(1998, 6, 5)]),
    ("Monthly on the first Friday until December 24, 1997", "19970905",
     "FREQ=MONTHLY;UNTIL=19971223;BYDAY=1FR", "1997-1997",
     [datetime.date(1997, 9, 5), datetime.date(1997, 10, 3), datetime.date(1997, 11, 7),
      datetime.date(1997, 12, 5)]),
    ("Every other month on the first and last Sunday of the month for 10 occurrences", "19970907",
     "FREQ=MONTHLY;INTERVAL=2;COUNT=10;BYDAY=1SU,-1SU", "1997-1998",
     dates_of(1997, 9, [7, 28]) + dates_of(1997, 11, [2, 30]) + dates_of(1998, 1, [4, 25]) +
     dates_of(1998, 3, [1, 29]) + dates_of(1998, 5, [3, 31])),
    ("Monthly on the second-to-last Monday of the month for 6 months", "19970922",
     "FREQ=MONTHLY;COUNT=6;BYDAY=-2MO", "1997-1998",
     [datetime.date(1997, 9, 22), datetime.date(1997, 10, 20), datetime.date(1997, 11, 17),
      datetime.date(1997, 12, 22), datetime.date(1998, 1, 19), datetime.date(1998, 2, 16)]),
    ("Monthly on the third-to-the-last day of the month, forever", "19970928", "FREQ=MONTHLY;BYMONTHDAY=-3",
     "1997-1997", [datetime.date(1997, 9, 28), datetime.date(1997, 10, 29), datetime.date(1997, 11, 28),
                   datetime.date(1997, 12, 29)]),
    ("Monthly on the 2nd and 15th of the month for 10 occurrences", "19970902",
     "FREQ=MONTHLY;COUNT=10;BYMONTHDAY=2,15", "1997-1998",
     dates_of(1997, 9, [2, 15]) + dates_of(1997, 10, [2, 15]) + dates_of(1997, 11, [2, 15]) +
     dates_of(1997, 12, [2, 15]) + dates_of(1998, 1, [2, 15])),
    ("Monthly on the first and last day of the month for 10 occurrences", "19970930",
     "FREQ=MONTHLY;COUNT=10;BYMONTHDAY=1,-1", "1997-1998",
     dates_of(1997, 9, [30]) + dates_of(1997, 10, [1, 31]) + dates_of(1997, 11, [1, 30]) +
     dates_of(1997, 12, [1, 31]) + dates_of(1998, 1, [1, 31]) + dates_of(1998, 2, [1])),
    ("Every 18 months on the 10th thru 15th of the month for 10 occurrences", "19970910",
     "FREQ=MONTHLY;INTERVAL=18;COUNT=10;BYMONTHDAY=10,11,12,13,14,15", "1997-1999",
     dates_of(1997, 9, range(10, 16)) + dates_of(1999, 3, [10, 11, 12, 13])),
    ("Every Tuesday, every other month", "19970902", "FREQ=MONTHLY;INTERVAL=2;BYDAY=TU", "1997-1998",
     dates_of(1997, 9, [2, 9, 16, 23, 30]) + dates_of(1997, 11, [4, 11, 18, 25]) +
     dates_of(1998, 1, [6, 13, 20, 27]) + dates_of(1998, 3, [3, 10, 17, 24, 31]), "1998-03-31"),
    ("Yearly in June and July for 10 occurrences", "19970610", "FREQ=YEARLY;COUNT=10;BYMONTH=6,7", "1997-2001",
     [datetime.date(y, m, 10) for y in range(1997, 2002) for m in (6, 7)]),
    ("Every other year on January, February, and March for 10 occurrences", "19970310",
     "FREQ=YEARLY;INTERVAL=2;COUNT=10;BYMONTH=1,2,3", "1997-2003",
     [datetime.date(1997, 3, 10)] + [datetime.date(y, m, 10) for y in (1999, 2001, 2003) for m in (1, 2, 3)]),
    ("Every third year on the 1st, 100th, and 200th day for 10 occurrences", "19970101",
     "FREQ=YEARLY;INTERVAL=3;COUNT=10;BYYEARDAY=1,100,200", "1997-2006",
     [datetime.date(1997, 1, 1), datetime.date(1997, 4, 10), datetime.date(1997, 7, 19),
      datetime.date(2000, 1, 1), datetime.date(2000, 4, 9), datetime.date(2000, 7, 18),
      datetime.date(2003, 1, 1), datetime.date(2003, 4, 10), datetime.date(2003, 7, 19),
      datetime.date(2006, 1, 1)]),
    ("Every 20th Monday of the year, forever", "19970519", "FREQ=YEARLY;BYDAY=20MO", "1997-1999",
     [datetime.date(1997, 5, 19), datetime.date(1998, 5, 18), datetime.date(1999, 5, 17)]),
    ("Monday of week number 20, forever", "19970512", "FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO", "1997-1999",
     [datetime.date(1997, 5, 12), datetime.date(1998, 5, 11), datetime.date(1999, 5, 17)]),
    ("Every Thursday in March, forever", "19970313", "FREQ=YEARLY;BYMONTH=3;BYDAY=TH", "1997-1999",
     dates_of(1997, 3, [13, 20, 27]) + dates_of(1998, 3, [5, 12, 19, 26]) + dates_of(1999, 3, [4, 11, 18, 25])),
    ("Every Thursday, but only during June, July, and August, forever", "19970605",
     "FREQ=YEARLY;BYDAY=TH;BYMONTH=6,7,8", "1997-1999", EVERY_THURSDAY_IN_SUMMER),
    ("Every Friday the 13th, forever", "19970902", "FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13\r\nEXDATE;VALUE=DATE:19970902",
     "1997-2000", [datetime.date(1998, 2, 13), datetime.date(1998, 3, 13), datetime.date(1998, 11, 13),
                   datetime.date(1999, 8, 13), datetime.date(2000, 10, 13)]),
    ("The first Saturday that follows the first Sunday of the month, forever", "19970913",
     "FREQ=MONTHLY;BYDAY=SA;BYMONTHDAY=7,8,9,10,11,12,13", "1997-1998",
     [datetime.date(1997, 9, 13), datetime.date(1997, 10, 11), datetime.date(1997, 11, 8),
      datetime.date(1997, 12, 13), datetime.date(1998, 1, 10), datetime.date(1998, 2, 7),
      datetime.date(1998, 3, 7), datetime.date(1998, 4, 11), datetime.date(1998, 5, 9),
      datetime.date(1998, 6, 13)], "1998-06-13"),
    ("Every 4 years, the first Tuesday after a Monday in November, forever", "19961105",
     "FREQ=YEARLY;INTERVAL=4;BYMONTH=11;BYDAY=TU;BYMONTHDAY=2,3,4,5,6,7,8", "1996-2004",
     [datetime.date(1996, 11, 5), datetime.date(2000, 11, 7), datetime.date(2004, 11, 2)]),
    ("The third instance into the month of one of Tuesday, Wednesday, or Thursday, for the next 3 months",
     "19970904", "FREQ=MONTHLY;COUNT=3;BYDAY=TU,WE,TH;BYSETPOS=3", "1997-1997",
     [datetime.date(1997, 9, 4), datetime.date(1997, 10, 7), datetime.date(1997, 11, 6)]),
    ("The second-to-last weekday of the month", "19970929", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-2",
     "1997-1998", [datetime.date(1997, 9, 29), datetime.date(1997, 10, 30), datetime.date(1997, 11, 27),
                   datetime.date(1997, 12, 30), datetime.date(1998, 1, 29), datetime.date(1998, 2, 26),
                   datetime.date(1998, 3, 30)], "1998-03-30"),
    ("WKST makes a difference: Monday", "19970805", "FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=MO",
     "1997-1997", dates_of(1997, 8, [5, 10, 19, 24])),
    ("WKST makes a difference: Sunday", "19970805", "FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=SU",
     "1997-1997", dates_of(1997, 8, [5, 17, 19, 31])),
    ("An invalid date (30 February) is ignored", "20070115", "FREQ=MONTHLY;BYMONTHDAY=15,30;COUNT=5",
     "2007-2007", dates_of(2007, 1, [15, 30]) + dates_of(2007, 2, [15]) + dates_of(2007, 3, [15, 30])),
]


def rfc(folder):
    failures = 0
    refused = 0
    for name, start, rule, years, listed, *until in RFC:
        dates, words = import_rule(folder, start, rule, years)
        if until:
            # The RFC lists an endless rule's first dates only: compare up to the last one listed.
            dates = [d for d in dates or [] if d <= datetime.date.fromisoformat(until[0])] if dates else dates
        if dates is None:
            if f"(RRULE on line {RULE_LINE})" in words:
                refused += 1
                print(f"{name}: refused, {words}")
                continue
            failures += 1
            print(f"FAIL {name}: refused without naming the rule's line: {words}")
        elif dates != listed:
            failures += 1
            print(f"FAIL {name}: missing {sorted(set(listed) - set(dates))}, extra {sorted(set(dates) - set(listed))}")
    print(f"{len(RFC)} examples of RFC 5545: {len(RFC) - refused - failures} give the RFC's dates, "
          f"{refused} refused naming their line")
    return failures


# --- seeded rules against dateutil -----------------------------------------------------

WEEKDAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]


def random_rule(rng):
    freq = rng.choice(["DAILY", "WEEKLY", "MONTHLY", "YEARLY"])
    parts = [f"FREQ={freq}"]
    if rng.random() < 0.3:
        parts.append(f"INTERVAL={rng.randint(2, 3)}")
    if rng.random() < 0.5:
        days = sorted(rng.sample(WEEKDAYS, rng.randint(1, 3)), key=WEEKDAYS.index)
        if freq in ("MONTHLY", "YEARLY") and rng.random() < 0.4:
            days = [f"{rng.choice([1, 2, -1, 3])}{d}" for d in days[:1]]
        parts.append("BYDAY=" + ",".join(days))
    # RFC 5545 allows no BYMONTHDAY in a weekly rule.
    if freq != "WEEKLY" and rng.random() < 0.3:
        parts.append("BYMONTHDAY=" + ",".join(str(rng.choice([1, 2, 13, 15, 28, 31, -1, -2])) for _ in range(2)))
    if rng.random() < 0.3 or (freq == "YEARLY" and rng.random() < 0.5):
        parts.append("BYMONTH=" + ",".join(str(m) for m in sorted(rng.sample(range(1, 13), rng.randint(1, 3)))))
    if freq == "YEARLY" and rng.random() < 0.15:
        parts.append(f"BYYEARDAY={rng.choice([1, 60, 100, 200, -1])}")
    if freq == "YEARLY" and rng.random() < 0.15:
        parts.append(f"BYWEEKNO={rng.choice([1, 2, 10, 20, 52, -1])}")
    if rng.random() < 0.15:
        parts.append(f"BYSETPOS={rng.choice([1, 2, -1])}")
    if rng.random() < 0.3:
        parts.append(f"WKST={rng.choice(WEEKDAYS)}")
    if rng.random() < 0.7:
        parts.append(f"COUNT={rng.randint(1, 20)}")
    else:
        parts.append(f"UNTIL={rng.randint(2026, 2029)}{rng.randint(1, 12):02d}{rng.randint(1, 28):02d}")
    return ";".join(parts)


def seeded(folder):
    rng = random.Random(39)
    failures = agreed = refused = 0
    reasons = {}
    while agreed + refused < 150:
        rule = random_rule(rng)
        anchor = datetime.date(2025, 1, 1) + datetime.timedelta(days=rng.randint(0, 3 * 365))
        # The start is the rule's own first date, as a calendar program writes it.
        first = oracle(anchor.strftime("%Y%m%d"), rule, 1)
        if not first:
            continue
        start = first[0].strftime("%Y%m%d")
        expected = oracle(start, rule)
        if not expected or expected[0] != first[0] or len(expected) > 100:
            continue
        years = f"{expected[0].year}-{expected[-1].year}"
        dates, words = import_rule(folder, start, rule, years)
        if dates is None:
            match = re.search(r": ([^:]*) cannot be expanded correctly here|: (the rule does not give)", words)
            if f"(RRULE on line {RULE_LINE})" not in words or match is None:
                failures += 1
                print(f"FAIL DTSTART {start} {rule}: refused without naming the line and a known reason: {words}")
            refused += 1
            reason = match.group(1) or match.group(2) if match else "?"
            reasons[reason] = reasons.get(reason, 0) + 1
        elif dates != expected:
            failures += 1
            print(f"FAIL DTSTART {start} {rule}: missing {sorted(set(expected) - set(dates))[:5]}, "
                  f"extra {sorted(set(dates) - set(expected))[:5]}")
        else:
            agreed += 1
    print(f"150 seeded rules: {agreed} as dateutil gives them, {refused} refused naming their line: {reasons}")
    return failures


def main():
    modes = {"libical": libical, "rfc": rfc, "seeded": seeded}
    with tempfile.TemporaryDirectory() as folder:
        failures = modes[sys.argv[4]](folder)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
