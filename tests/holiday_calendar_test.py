#!/usr/bin/python3
"""Calendar files against Python libraries that no one here wrote.

    holiday_calendar_test.py TOOL (workalendar | icalendar | hostile | command_line DAYTAB | corpus FOLDER)

TOOL is holiday_calendar_tool, the program's importer and exporter.
workalendar: the public holidays of several countries exported by
workalendar for 2027-2028, imported, and compared with workalendar's own
holidays(year) lists, dates and names.  icalendar: an export parsed by
python3-icalendar, every event whole-day with a UID of its own and the
holiday's name as its SUMMARY, and the export imported again.
hostile: time zones that change their clocks every day since 1601, with one
rule, 50 and 200, each refused within 2 s of processor time and 200 MB.
corpus: every .ics file of FOLDER (published holiday calendars and
python3-icalendar's own test files) imported for all years and for single
years, against the dates python3-icalendar and python3-dateutil give by the
import's rule.
command_line: --import and --export through the real executable DAYTAB,
without a display, against a settings file.
Exits 77 (skipped) when the Python module is missing.

Divisions, one for each TOOL mode after the shared skip, imported_names and
imported: workalendar_countries; icalendar_round_trip; hostile_zone and
hostile; OracleCannotRead, oracle_dates (the dates by the import's rule,
from python3-icalendar and python3-dateutil), marked_working_days and
corpus; run_daytab, settings_holidays and command_line; then main, which
picks the mode.
"""
import datetime
import os
import re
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


class OracleCannotRead(Exception):
    pass


def oracle_dates(data, span):
    """The days python3-icalendar and python3-dateutil give by the import's rule: whole-day events (dates, or
    midnight to midnight in their zone, UTC times in the calendar's X-WR-TIMEZONE), each day within `span` (a
    pair of years, or None for all years, a repeating event without an end up to 2050), cancelled events and
    replaced occurrences left out."""
    import zoneinfo
    import icalendar
    from dateutil import rrule as dateutil_rrule
    try:
        calendar = icalendar.Calendar.from_ical(data)
    except Exception as error:
        raise OracleCannotRead(error)
    zone = None
    if calendar.get("X-WR-TIMEZONE"):
        try:
            zone = zoneinfo.ZoneInfo(str(calendar.get("X-WR-TIMEZONE")).strip())
        except Exception:
            zone = None

    def local(t):
        if isinstance(t, datetime.datetime) and t.tzinfo is not None and zone is not None and \
                t.utcoffset() == datetime.timedelta(0) and str(t.tzinfo) in ("UTC", "UTC+00:00", "utc"):
            return t.astimezone(zone)
        return t

    def day_of(t):
        t = local(t)
        return t.date() if isinstance(t, datetime.datetime) else t

    first = datetime.date(span[0], 1, 1) if span else datetime.date(1, 1, 1)
    last = datetime.date(span[1], 12, 31) if span else datetime.date(9999, 12, 31)
    events = list(calendar.walk("VEVENT"))
    replaced = set()
    for event in events:
        if "RECURRENCE-ID" in event:
            replaced.add((str(event.get("UID")), day_of(event.decoded("RECURRENCE-ID"))))
    days = set()

    def take(day, length, only_meeting):
        end = day + datetime.timedelta(days=length - 1)
        if only_meeting and (end < first or day > last):
            return
        for i in range(length):
            d = day + datetime.timedelta(days=i)
            if first <= d <= last:
                days.add(d)

    try:
        for event in events:
            if str(event.get("STATUS", "")).upper() == "CANCELLED" or "DTSTART" not in event:
                continue
            start = event.decoded("DTSTART")
            end = None
            if "DTEND" in event:
                end = event.decoded("DTEND")
            elif "DURATION" in event:
                duration = event.decoded("DURATION")
                if duration < datetime.timedelta(0):
                    continue
                end = start + duration
            if not isinstance(start, datetime.datetime):
                length = 1 if end is None else (end - start).days
                if length < 0:
                    continue
                length = max(1, length)
            else:
                if end is None or end < start:
                    continue
                begin, finish = local(start), local(end)
                if (begin.hour, begin.minute, begin.second) != (0, 0, 0) or \
                        (finish.hour, finish.minute, finish.second) != (0, 0, 0):
                    continue
                length = (finish.date() - begin.date()).days
                if length < 1:
                    continue
            if not any(key in event for key in ("RRULE", "RDATE", "EXDATE")):
                take(day_of(start), length, False)
                continue
            is_date = not isinstance(start, datetime.datetime)
            begin = datetime.datetime.combine(start, datetime.time()) if is_date else start

            def as_start(value):
                value = value.dt if hasattr(value, "dt") else value
                if not isinstance(value, datetime.datetime):
                    value = datetime.datetime.combine(value, datetime.time())
                    if begin.tzinfo is not None:
                        value = value.replace(tzinfo=begin.tzinfo)
                return value

            rules = dateutil_rrule.rruleset()
            open_rule = False
            if "RRULE" in event:
                text = event["RRULE"].to_ical().decode()
                rule = dateutil_rrule.rrulestr(text, dtstart=begin)
                rules.rrule(rule)
                open_rule = "COUNT" not in text and "UNTIL" not in text
            else:
                rules.rdate(begin)
            for key, add in (("RDATE", rules.rdate), ("EXDATE", rules.exdate)):
                values = event.get(key, [])
                for item in values if isinstance(values, list) else [values]:
                    for value in item.dts:
                        add(as_start(value))
            window_first = first - datetime.timedelta(days=length - 1) if span else datetime.date(2, 1, 1)
            window_last = last if span else datetime.date(max(2050, begin.year) if open_rule else 2582, 12, 31)
            lower = datetime.datetime.combine(max(window_first, datetime.date(2, 1, 1)), datetime.time())
            upper = datetime.datetime.combine(min(window_last, datetime.date(2582, 12, 31)), datetime.time(23, 59, 59))
            if begin.tzinfo is not None:
                lower, upper = lower.replace(tzinfo=begin.tzinfo), upper.replace(tzinfo=begin.tzinfo)
            for occurrence in rules.between(lower, upper, inc=True):
                day = day_of(occurrence)
                if (str(event.get("UID")), day) in replaced:
                    continue
                take(day, length, True)
    except Exception as error:
        raise OracleCannotRead(error)
    return sorted(days)


def marked_working_days(content):
    """The days of the one-off whole-day events that mark make-up working
    days, read with python3-icalendar: a name that ends in "(班)" or holds
    "补班" or "调休上班", or the category "Working day"."""
    import icalendar
    days = set()
    for event in icalendar.Calendar.from_ical(content).walk("VEVENT"):
        name = str(event.get("SUMMARY", "")).strip()
        categories = event.get("CATEGORIES")
        listed = [] if categories is None else [str(c).strip().lower() for item in
                                               (categories if isinstance(categories, list) else [categories])
                                               for c in item.cats]
        if not (name.endswith(("(班)", "（班）")) or any(m in name for m in ("补班", "補班", "调休上班", "調休上班"))
                or "working day" in listed or str(event.get("X-APPLE-SPECIAL-DAY", "")) == "ALTERNATE-WORKDAY"):
            continue
        start = event["DTSTART"].dt
        end = event["DTEND"].dt if "DTEND" in event else start + datetime.timedelta(days=1)
        days.update(start + datetime.timedelta(days=i) for i in range(max(1, (end - start).days)))
    return days


def corpus(folder_unused):
    try:
        import icalendar  # noqa: F401
        import dateutil  # noqa: F401
    except ImportError:
        skip("icalendar")
    daytab, data = sys.argv[3], sys.argv[4]
    failures = 0
    files = sorted(f for f in os.listdir(data) if f.endswith(".ics"))
    for name in files:
        path = os.path.join(data, name)
        with open(path, "rb") as f:
            content = f.read()
        try:
            everything = oracle_dates(content, None)
        except OracleCannotRead as error:
            done = subprocess.run([TOOL, "import", path, "all"], capture_output=True, text=True, timeout=60)
            refused = done.returncode != 0
            if refused and not re.search(r"line \d+", done.stderr):
                failures += 1
                print(f"FAIL {name}: the oracle cannot read it ({error}); refused without a line: {done.stderr}")
            print(f"{name}: the oracle cannot read it ({error}); {'refused: ' + done.stderr.strip() if refused else 'imported'}")
            continue
        if b"BEGIN:VEVENT" not in content.upper():
            # No events: refused as such, where the oracle finds no dates.
            done = subprocess.run([TOOL, "import", path, "all"], capture_output=True, text=True, timeout=60)
            if everything or done.returncode != 1 or "holds no events" not in done.stderr:
                failures += 1
                print(f"FAIL {name}: without events: exit {done.returncode}, {done.stderr.strip()}")
            print(f"{name}: no events, refused as such")
            continue
        years = sorted({d.year for d in everything})
        spans = [None] + sorted({(y, y) for y in years[:1] + years[-1:]} | {(y, y + 1) for y in years[len(years) // 2:][:1]})
        results = []
        for span in spans:
            expected = everything if span is None else oracle_dates(content, span)
            text = "all" if span is None else f"{span[0]}-{span[1]}"
            done = subprocess.run([TOOL, "import", path, text], capture_output=True, text=True, timeout=60)
            if done.returncode != 0:
                failures += 1
                print(f"FAIL {name} {text}: refused, the oracle gives {len(expected)} dates: {done.stderr.strip()}")
                continue
            got = [datetime.date.fromisoformat(line.split("\t")[0]) for line in done.stdout.splitlines()]
            if got != expected:
                failures += 1
                print(f"FAIL {name} {text}: missing {sorted(set(expected) - set(got))[:10]}, "
                      f"extra {sorted(set(got) - set(expected))[:10]}")
            results.append(f"{text}: {len(got)}")
        # Through the command line: the dates of all years added, or refused with their counts by year.
        # The days of make-up working day events are working days, not holidays.
        settings = os.path.join(folder_unused, name + ".dat")
        status, out, err = run_daytab("--settings", settings, "--import", path, "--years", "all")
        working = marked_working_days(content)
        if not everything:
            ok = status == 1 and "Nothing to import: the file gives no whole-day dates" in err and out == ""
        elif len(everything) <= 100:
            ok = status == 0 and f"Holidays added: {len(everything) - len(working)}\n" in out
            if working:
                ok = ok and f"Working days added: {len(working)}\n" in out
        else:
            ok = status == 1 and "By year: " in err and "Room left in the holiday list: 100 of 100." in err
        if not ok:
            failures += 1
            print(f"FAIL {name}: --years all exits {status}: {out!r} {err!r}")
        print(f"{name}: {', '.join(results)} dates as the oracle gives them"
              f"{'' if len(everything) <= 100 else ' (all years refused as too many, by year)'}")
    print(f"{len(files)} calendar files compared with python3-icalendar and python3-dateutil")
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
        # The event's name from the file, quoted.
        (["--import", broken], 1, "\"Broken\" cannot be read (DTSTART on line 7)"),
        (["--import", os.path.join(folder, "missing.ics")], 1, "missing.ics"),
        (["--import", holidays, "--years", "2028-2027"], 2, "2028-2027"),
        (["--import", holidays, "--years", "2027-"], 2, "2027-"),
        # The preview's advice: a year of every day fits in no list.
        (["--import", daily, "--years", "2027"], 1, "do not fit even for one year"),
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
             "command_line": command_line, "corpus": corpus}
    with tempfile.TemporaryDirectory() as folder:
        failures = modes[sys.argv[2]](folder)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
