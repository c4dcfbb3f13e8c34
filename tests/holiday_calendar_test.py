#!/usr/bin/python3
"""Calendar files against Python libraries that no one here wrote.

    holiday_calendar_test.py TOOL (workalendar | icalendar)

TOOL is holiday_calendar_tool, the program's importer and exporter.
workalendar: the public holidays of several countries exported by
workalendar for 2027-2028, imported, and compared with workalendar's own
holidays(year) lists.  icalendar: an export parsed by python3-icalendar, every
event whole-day with a UID of its own, and the export imported again.
Exits 77 (skipped) when the Python module is missing.
"""
import datetime
import os
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]
YEARS = (2027, 2028)


def skip(module):
    print(f"SKIP: the Python module {module} is missing (Debian package python3-{module})")
    sys.exit(77)


def imported(path, years=YEARS):
    done = subprocess.run([TOOL, "import", path, f"{years[0]}-{years[1]}"], capture_output=True, text=True,
                          timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"import of {path} failed: {done.stderr}")
    return [datetime.date.fromisoformat(line) for line in done.stdout.split()]


def workalendar_countries(folder):
    try:
        from workalendar.asia import Japan
        from workalendar.europe import France, Germany, UnitedKingdom
        from workalendar.usa import UnitedStates
    except ImportError:
        skip("workalendar")
    failures = 0
    compared = 0
    for country in (Germany, France, UnitedKingdom, Japan, UnitedStates):
        path = os.path.join(folder, country.__name__ + ".ics")
        country().export_to_ical(period=list(YEARS), target_path=path)
        expected = sorted({day for year in YEARS for day, _ in country().holidays(year)})
        got = imported(path)
        if got != expected:
            failures += 1
            print(f"FAIL {country.__name__}: missing {sorted(set(expected) - set(got))}, "
                  f"extra {sorted(set(got) - set(expected))}")
        compared += len(expected)
        print(f"{country.__name__}: {len(got)} dates in {YEARS[0]}-{YEARS[1]}")
    print(f"{compared} dates of 5 countries compared")
    return failures


def icalendar_round_trip(folder):
    try:
        import icalendar
    except ImportError:
        skip("icalendar")
    days = [datetime.date(1, 1, 1), datetime.date(1999, 12, 31), datetime.date(2024, 2, 29),
            datetime.date(2027, 12, 25), datetime.date(2027, 12, 26), datetime.date(3001, 7, 4),
            datetime.date(9999, 12, 31)]
    # Enough to fill the list, also across the years of the span.
    days += [datetime.date(2028, 1, 1) + datetime.timedelta(days=3 * i) for i in range(93)]
    days = sorted(set(days))
    assert len(days) == 100
    path = os.path.join(folder, "export.ics")
    done = subprocess.run([TOOL, "export", path] + [d.isoformat() for d in days], capture_output=True, text=True,
                          timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"export failed: {done.stderr}")

    failures = 0
    with open(path, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    events = list(calendar.walk("VEVENT"))
    uids = set()
    starts = []
    for event in events:
        start = event.decoded("DTSTART")
        if isinstance(start, datetime.datetime) or not isinstance(start, datetime.date):
            failures += 1
            print(f"FAIL: {event.get('UID')} is not a whole-day event: DTSTART {start!r}")
        if "DTEND" in event and event.decoded("DTEND") - start != datetime.timedelta(days=1):
            failures += 1
            print(f"FAIL: {event.get('UID')} is longer than a day")
        uids.add(str(event.get("UID")))
        starts.append(start)
    if len(uids) != len(events):
        failures += 1
        print(f"FAIL: {len(events)} events but {len(uids)} UIDs")
    if sorted(starts) != days:
        failures += 1
        print(f"FAIL: python3-icalendar reads other days: {sorted(set(starts) ^ set(days))}")
    again = imported(path)
    if again != days:
        failures += 1
        print(f"FAIL: the export imports as other days: {sorted(set(again) ^ set(days))}")
    print(f"{len(events)} exported events parsed by python3-icalendar and imported again")
    return failures


def main():
    with tempfile.TemporaryDirectory() as folder:
        failures = {"workalendar": workalendar_countries, "icalendar": icalendar_round_trip}[sys.argv[2]](folder)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
