#!/usr/bin/python3
"""Calendar files against Python libraries that no one here wrote.

    holiday_calendar_test.py TOOL (workalendar | icalendar | hostile | command_line DAYTAB)

TOOL is holiday_calendar_tool, the program's importer and exporter.
workalendar: the public holidays of several countries exported by
workalendar for 2027-2028, imported, and compared with workalendar's own
holidays(year) lists, dates and names.  icalendar: an export parsed by
python3-icalendar, every event whole-day with a UID of its own and the
holiday's name as its SUMMARY, and the export imported again.
hostile: time zones that change their clocks every day since 1601, with one
rule, 50 and 200, each refused within 2 s of processor time and 200 MB.
command_line: --import and --export through the real executable DAYTAB,
without a display, against a settings file.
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


def imported_names(path, years=YEARS):
    """The days a file gives, each with its name, in order."""
    span = years if isinstance(years, str) else f"{years[0]}-{years[1]}"
    done = subprocess.run([TOOL, "import", path, span], capture_output=True, text=True, encoding="utf-8",
                          timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"import of {path} failed: {done.stderr}")
    days = []
    for line in done.stdout.split("\n")[:-1]:
        day, name = line.split("\t", 1)
        days.append((datetime.date.fromisoformat(day), name))
    return days


def imported(path, years=YEARS):
    return [day for day, _ in imported_names(path, years)]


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
        # The names of one day in the order of the file, each once.
        names = {}
        for year in YEARS:
            for day, label in country().holidays(year):
                if label not in names.setdefault(day, []):
                    names[day].append(label)
        expected = sorted((day, " / ".join(labels)) for day, labels in names.items())
        got = imported_names(path)
        if got != expected:
            failures += 1
            print(f"FAIL {country.__name__}: missing {sorted(set(expected) - set(got))}, "
                  f"extra {sorted(set(got) - set(expected))}")
        compared += len(expected)
        print(f"{country.__name__}: {len(got)} named dates in {YEARS[0]}-{YEARS[1]}")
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
    # Names that need escaping, and names in other scripts; every fifth day
    # has none and is exported as "Non-working day".
    special = ["Christmas Day", "Saints; Peter, Paul", "Back\\slash", "Tag der Arbeit", "\u5143\u65e5",
               "\u0639\u064a\u062f \u0627\u0644\u0641\u0637\u0631", "Party \U0001f389", "A" * 200]
    names = {day: ("" if i % 5 == 4 else special[i % len(special)]) for i, day in enumerate(days)}
    path = os.path.join(folder, "export.ics")
    done = subprocess.run([TOOL, "export", path] + [f"{d.isoformat()}\t{names[d]}" for d in days],
                          capture_output=True, text=True, encoding="utf-8", timeout=60)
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
        summary = str(event.get("SUMMARY"))
        want = names.get(start) or "Non-working day"
        if summary != want:
            failures += 1
            print(f"FAIL: {start} has the SUMMARY {summary!r} for python3-icalendar, not {want!r}")
    if len(uids) != len(events):
        failures += 1
        print(f"FAIL: {len(events)} events but {len(uids)} UIDs")
    if sorted(starts) != days:
        failures += 1
        print(f"FAIL: python3-icalendar reads other days: {sorted(set(starts) ^ set(days))}")
    again = imported_names(path, "all")
    expected = [(day, names[day] or "Non-working day") for day in days]
    if again != expected:
        failures += 1
        print(f"FAIL: the export imports as other days or names: {sorted(set(again) ^ set(expected))}")
    print(f"{len(events)} exported events parsed by python3-icalendar and imported again")
    return failures


def hostile_zone(rules):
    """A time zone with `rules` parts, each changing the clocks every day since 1601, and one yearly event."""
    parts = ""
    for i in range(rules):
        kind = "STANDARD" if i % 2 == 0 else "DAYLIGHT"
        parts += (f"BEGIN:{kind}\r\nDTSTART:16010101T{i % 24:02d}0000\r\nRRULE:FREQ=DAILY\r\n"
                  f"TZOFFSETFROM:+0{i % 2}00\r\nTZOFFSETTO:+0{(i + 1) % 2}00\r\nEND:{kind}\r\n")
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VTIMEZONE\r\nTZID:Hostile/Zone\r\n"
            + parts + "END:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:y\r\nSUMMARY:Yearly\r\n"
            "DTSTART;TZID=Hostile/Zone:20200101T000000\r\nDTEND;TZID=Hostile/Zone:20200102T000000\r\n"
            "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")


def hostile(folder):
    """Each file refused, measured by the processor time and the peak memory of its own process."""
    import resource
    failures = 0
    for rules in (1, 50, 200):
        path = os.path.join(folder, f"hostile-{rules}.ics")
        with open(path, "w", newline="") as f:
            f.write(hostile_zone(rules))
        for years in ("2025-2026", "all"):
            # A run that goes wrong is stopped after 20 s of processor time
            # rather than taking the machine with it.  The process is reaped
            # here, with its own figures.
            with tempfile.TemporaryFile() as errors:
                child = subprocess.Popen([TOOL, "import", path, years], stdout=subprocess.DEVNULL, stderr=errors,
                                         preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CPU, (20, 20)))
                _, status, usage = os.wait4(child.pid, 0)
                child.returncode = os.waitstatus_to_exitcode(status)
                errors.seek(0)
                err = errors.read()
            seconds = usage.ru_utime + usage.ru_stime
            megabytes = usage.ru_maxrss / 1024
            print(f"{rules} rules, {years}: {seconds:.2f} s, {megabytes:.0f} MB: {err.decode().strip()}")
            if child.returncode != 1 or b"takes too long to expand" not in err or b"Hostile/Zone" not in err:
                failures += 1
                print(f"FAIL: {rules} rules, {years}: exit {child.returncode}, not refused as too long to expand")
            if seconds > 2 or megabytes > 200:
                failures += 1
                print(f"FAIL: {rules} rules, {years}: {seconds:.2f} s and {megabytes:.0f} MB")
    return failures


def run_daytab(*args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C", LANG="C")
    done = subprocess.run([sys.argv[3], *args], capture_output=True, text=True, env=env, timeout=60)
    return done.returncode, done.stdout, done.stderr


def settings_holidays(path):
    """The holidays of a settings file."""
    with open(path, newline="") as f:
        lines = f.read().split("\r\n")
    days = []
    for line in lines[10:10 + int(lines[9])]:
        month, day, year = (int(part) for part in line.split("/"))
        days.append(datetime.date(year, month, day))
    return days


def command_line(folder):
    try:
        from workalendar.europe import Germany
    except ImportError:
        skip("workalendar")
    failures = 0

    def check(condition, what):
        nonlocal failures
        if not condition:
            failures += 1
            print(f"FAIL: {what}")

    holidays = os.path.join(folder, "germany.ics")
    Germany().export_to_ical(period=list(YEARS), target_path=holidays)
    expected = sorted({day for year in YEARS for day, _ in Germany().holidays(year)})
    settings = os.path.join(folder, "daytab.dat")

    status, out, err = run_daytab("--settings", settings, "--import", holidays, "--years", "2027-2028")
    check(status == 0, f"--import exits {status}: {err}")
    check(f"Holidays added: {len(expected)}" in out, f"--import says {out!r}")
    # Each date added, with its weekday and workalendar's name for it.
    names = {day: label for year in YEARS for day, label in Germany().holidays(year)}
    added = [f"{day.isoformat()}\t{day.strftime('%A')}\t{names[day]}" for day in expected]
    check(out.splitlines()[-len(expected):] == added, f"--import lists {out.splitlines()[-len(expected):]}")
    check(settings_holidays(settings) == expected, "the settings file does not list the imported holidays")

    # Again: nothing new, the file as it was.
    with open(settings, "rb") as f:
        saved = f.read()
    status, out, err = run_daytab("--settings", settings, "--import", holidays, "--years", "2027-2028")
    check(status == 0 and f"Already listed: {len(expected)}" in out, f"a second --import says {out!r} {err!r}")
    check("\t" not in out, f"a second --import lists dates it did not add: {out!r}")

    # The export, imported into a new settings file, lists the same days.
    exported = os.path.join(folder, "export.ics")
    status, out, err = run_daytab("--settings", settings, "--export", exported)
    check(status == 0 and out == "", f"--export exits {status}, says {out!r} {err!r}")
    copy = os.path.join(folder, "copy.dat")
    status, out, err = run_daytab("--settings", copy, "--import", exported, "--years", "all")
    check(status == 0, f"--import of the export exits {status}: {err}")
    check(settings_holidays(copy) == expected, "the export imports as other days")

    # Without --years a yearly rule counts this year and the next.
    yearly = os.path.join(folder, "yearly.ics")
    with open(yearly, "w", newline="") as f:
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:y\r\n"
                "DTSTART;VALUE=DATE:20000301\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
    fresh = os.path.join(folder, "fresh.dat")
    this_year = datetime.date.today().year
    status, out, err = run_daytab("--settings", fresh, "--import", yearly)
    check(status == 0, f"--import without --years exits {status}: {err}")
    check(settings_holidays(fresh) == [datetime.date(this_year, 3, 1), datetime.date(this_year + 1, 3, 1)],
          f"without --years: {settings_holidays(fresh)}")

    # Only the days of the chosen years count, one-off or repeating; the
    # others are counted apart.
    status, out, err = run_daytab("--settings", os.path.join(folder, "one-year.dat"), "--import", holidays,
                                  "--years", "2028-2028")
    in_2028 = [d for d in expected if d.year == 2028]
    check(status == 0 and f"Holidays added: {len(in_2028)}\n" in out, f"--years 2028-2028 says {out!r} {err!r}")
    check(f"Skipped, dates outside 2028: {len(expected) - len(in_2028)}" in out, f"--years 2028-2028 says {out!r}")
    check(settings_holidays(os.path.join(folder, "one-year.dat")) == in_2028, "--years 2028-2028 lists others")

    # All years of an endless rule: up to 2050, and said so.
    status, out, err = run_daytab("--settings", os.path.join(folder, "all.dat"), "--import", yearly, "--years", "all")
    check(status == 0 and "Holidays added: 51\n" in out and "counted up to 2050" in out,
          f"--years all says {out!r} {err!r}")

    # Refused imports leave the settings file as it was.
    broken = os.path.join(folder, "broken.ics")
    with open(broken, "w", newline="") as f:
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:b\r\n"
                "SUMMARY:Broken\r\nDTSTART;VALUE=DATE:2027011\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
    daily = os.path.join(folder, "daily.ics")
    with open(daily, "w", newline="") as f:
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:d\r\n"
                "DTSTART;VALUE=DATE:20000101\r\nRRULE:FREQ=DAILY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
    for args, code, says in [
        (["--import", daily, "--years", "2027-2028"], 1, "Dates in the file: 731"),
        (["--import", daily, "--years", "2027-2028"], 1, "By year: 2027: 365, 2028: 366."),
        # The event's name from the file, isolated from the sentence around it.
        (["--import", broken], 1, "\"\u2068Broken\u2069\" cannot be read (DTSTART on line 7)"),
        (["--import", os.path.join(folder, "missing.ics")], 1, "missing.ics"),
        (["--import", holidays, "--years", "2028-2027"], 2, "2028-2027"),
        (["--import", holidays, "--years", "2027"], 2, "2027"),
        # --years gives the span of --import, --export and --list only.
        (["--years", "2027-2028", "--add", "1", "2027-01-04"], 2, "--years"),
        (["--import", holidays, "--export", exported], 2, "Only one of"),
        (["--import", holidays, "2027-01-01"], 2, "2027-01-01"),
    ]:
        status, out, err = run_daytab("--settings", settings, *args)
        check(status == code and says in err and out == "", f"{args}: exit {status}, {out!r}, {err!r}")
        with open(settings, "rb") as f:
            check(f.read() == saved, f"{args} changed the settings file")
    print(f"--import and --export of {len(expected)} holidays through the command line")
    return failures


def main():
    modes = {"workalendar": workalendar_countries, "icalendar": icalendar_round_trip, "hostile": hostile,
             "command_line": command_line}
    with tempfile.TemporaryDirectory() as folder:
        failures = modes[sys.argv[2]](folder)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
