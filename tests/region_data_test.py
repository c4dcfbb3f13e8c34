#!/usr/bin/python3
"""The built-in public holidays against python3-workalendar, asked at test time.

    region_data_test.py REGION_DUMP

Reads the program's data through region_dump (the program's own loader) and
asks the library for the same calendars: the list of calendars, their
names, their years (those the library can compute from 1990 to 2050), their
weekend days, and for every year every holiday with its name and observed
flag.  Exits 1, after printing what differs, when anything does."""

import datetime
import re
import subprocess
import sys
import warnings

try:
    from workalendar.registry import registry
except ImportError:
    print("python3-workalendar is missing", file=sys.stderr)
    sys.exit(77)

FIRST, LAST = 1990, 2050

# Words by which the library's names mark a day that stands in for a holiday
# on another day, found anywhere in a name.  Deliberately looser than the
# generator's table: a name with one of these that comes through unflagged
# is a spelling the table misses.
OBSERVED_WORDS = re.compile(r"observ|shift|substitut|in lieu|postpon", re.IGNORECASE)
# What may stand between the program's name and the library's on a flagged
# day: the marker, bracketed or not, and nothing else.
MARKER = re.compile(r"^\s*\(?\s*(observed|shift|shifted|substitute|in lieu|postponed)\s*\)?$", re.IGNORECASE)


def juneteenth(year):
    """The one correction the program makes: US Juneteenth from 2021, 19
    June, observed on the Friday before a Saturday and the Monday after a
    Sunday."""
    if year < 2021:
        return set()
    day = datetime.date(year, 6, 19)
    name = "Juneteenth National Independence Day"
    out = {(day, 0, name)}
    shift = {5: -1, 6: 1}.get(day.weekday())
    if shift:
        out.add((day + datetime.timedelta(days=shift), 1, name))
    return out


CORRECTIONS = {"US": juneteenth}


def run(tool, *args):
    result = subprocess.run([tool, *args], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{tool} {' '.join(args)[:60]} failed: {result.stderr.strip()}")
    return [line.split("\t") for line in result.stdout.splitlines()]


def library_years(calendar):
    years = {}
    for year in range(FIRST, LAST + 1):
        try:
            years[year] = calendar.holidays(year)
        except Exception:   # noqa: BLE001 - the library fails in its own ways
            pass
    return years


def compare_calendar(code, ours, library):
    """The differences, as lines of text."""
    problems = []
    by_date_ours = {}
    for date, observed, name in ours:
        by_date_ours.setdefault(date, set()).add((int(observed), name))
    extra = set(ours)
    correction = CORRECTIONS.get(code)
    for year, holidays in library.items():
        expected = correction(year) if correction else set()
        extra -= expected
        for day, raw in holidays:
            found = [(o, n) for o, n in by_date_ours.get(day, ())
                     if (o == 0 and n == raw and not OBSERVED_WORDS.search(raw))
                     or (o == 1 and raw.startswith(n) and n and MARKER.match(raw[len(n):]))]
            if not found:
                problems.append(f"{code} {day}: the library's {raw!r} is missing or flagged wrongly; "
                                f"the program has {sorted(by_date_ours.get(day, ()))}")
            for o, n in found:
                extra.discard((day, o, n))
    for day, o, n in sorted(extra):
        problems.append(f"{code} {day}: the program has {n!r} (observed {o}) that the library has not")
    return problems


def main():
    tool = sys.argv[1]
    warnings.simplefilter("ignore")
    calendars = registry.get_calendars(include_subregions=True)
    index = {row[0]: row[1:] for row in run(tool)}
    failures = []

    library_info = {}
    for code, cls in calendars.items():
        calendar = cls()
        years = library_years(calendar)
        library_info[code] = (cls, calendar, years)
    computable = {code for code, (_, _, years) in library_info.items() if years}
    if set(index) != computable:
        failures.append(f"calendars: the program lacks {sorted(computable - set(index))} "
                        f"and has {sorted(set(index) - computable)} besides")

    chosen = sorted(set(index) & computable)
    for code in chosen:
        name, first, last, weekend = index[code]
        cls, calendar, years = library_info[code]
        if name != cls.name:
            failures.append(f"{code}: named {name!r}, the library says {cls.name!r}")
        if (int(first), int(last)) != (min(years), max(years)) or len(years) != max(years) - min(years) + 1:
            failures.append(f"{code}: years {first}-{last}, the library computes {sorted(years)}")
        library_weekend = "".join(sorted(str((w + 1) % 7 + 1) for w in calendar.WEEKEND_DAYS))
        if weekend != library_weekend:
            failures.append(f"{code}: weekend {weekend}, the library's {library_weekend}")

    ours = {}
    for code, date, observed, name in run(tool, *chosen):
        ours.setdefault(code, set()).add((datetime.date.fromisoformat(date), int(observed), name))
    for code in chosen:
        failures += compare_calendar(code, ours.get(code, set()), library_info[code][2])

    for line in failures[:40]:
        print(line)
    if failures:
        print(f"{len(failures)} differences", file=sys.stderr)
        return 1
    print(f"{len(chosen)} calendars agree with workalendar in every year of their data")
    return 0


if __name__ == "__main__":
    sys.exit(main())
