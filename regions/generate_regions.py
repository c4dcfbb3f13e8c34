#!/usr/bin/python3
"""Writes the public holidays of every calendar of python3-workalendar into
one data file for the program to embed.

    generate_regions.py OUT [--dump]

OUT is made of:
  "DAYTAB REGIONS 1\n"
  the index, one line per calendar, sorted by code:
    CODE \t ENGLISH NAME \t FIRST YEAR \t LAST YEAR \t WEEKEND \t OFFSET \t SIZE \n
  where WEEKEND is the weekend weekdays as digits 1 = Sunday .. 7 = Saturday,
  and OFFSET and SIZE place the calendar's holidays in the data part;
  an empty line;
  the data part: each calendar's holidays as one block in qCompress's form
  (the uncompressed size as 4 bytes big-endian, then a zlib stream) of the
  lines
    YYYYMMDD \t OBSERVED \t NAME \n
  in date order, OBSERVED "1" for an observed or substitute day, "0" else.

--dump prints the same holidays as lines CODE \t YYYY-MM-DD \t OBSERVED \t
NAME instead, for comparing.
"""

import datetime
import re
import struct
import sys
import warnings
import zlib

FIRST_YEAR = 1990
LAST_YEAR = 2050

# The library marks an observed or substitute day only in its name, each
# calendar in its own words.  These are all of them in workalendar 17: the
# marker is taken off the name and becomes the flag.
OBSERVED_MARKERS = [
    re.compile(r"\s*\((observed|shift|shifted|in lieu|postponed)\)$", re.IGNORECASE),
    re.compile(r"\s+(observed|shift|substitute)$", re.IGNORECASE),
]


def split_observed(name):
    """(name without its marker, whether it had one)."""
    for marker in OBSERVED_MARKERS:
        stripped = marker.sub("", name)
        if stripped != name:
            return stripped, True
    return name, False


def us_juneteenth(year):
    """Juneteenth National Independence Day, 19 June, a federal holiday since
    2021 (Juneteenth National Independence Day Act, Public Law 117-17; 5 U.S.C.
    6103(a)).  On a Saturday it is observed on the Friday before, on a Sunday
    on the Monday after (5 U.S.C. 6103(b); Executive Order 11582).
    workalendar 17 has it only in its Federal Reserve calendar."""
    if year < 2021:
        return []
    day = datetime.date(year, 6, 19)
    name = "Juneteenth National Independence Day"
    days = [(day, name, False)]
    if day.weekday() == 5:
        days.append((day - datetime.timedelta(days=1), name, True))
    elif day.weekday() == 6:
        days.append((day + datetime.timedelta(days=1), name, True))
    return days


# Where the library is known to be behind: code -> function(year) giving
# (date, name, observed) to add.
CORRECTIONS = {
    "US": us_juneteenth,
}


def calendar_years(calendar):
    """The years the calendar can compute, with their holidays as (date,
    name, observed), each pair of date and name once."""
    years = {}
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        try:
            holidays = calendar.holidays(year)
        except Exception:   # noqa: BLE001 - the library fails in its own ways
            continue
        years[year] = holidays
    return years


def collect():
    from workalendar.registry import registry
    warnings.simplefilter("ignore")
    calendars = []
    for code, cls in sorted(registry.get_calendars(include_subregions=True).items()):
        calendar = cls()
        years = calendar_years(calendar)
        if not years:
            continue
        first, last = min(years), max(years)
        # Only an unbroken run of years: a gap would read as a year without
        # holidays.
        kept = [y for y in range(first, last + 1) if y in years]
        if len(kept) != last - first + 1:
            raise SystemExit(f"{code}: the years with data are not one run: {sorted(years)}")
        days = set()
        correction = CORRECTIONS.get(code)
        for year in kept:
            for day, name in years[year]:
                base, observed = split_observed(name)
                days.add((day, base, observed))
            if correction:
                days.update(correction(year))
        # Python's weekday: 0 = Monday .. 6 = Sunday; ours 1 = Sunday .. 7 = Saturday.
        weekend = "".join(str(d) for d in sorted((w + 1) % 7 + 1 for w in calendar.WEEKEND_DAYS))
        calendars.append((code, cls.name, first, last, weekend, sorted(days)))
    return calendars


def block(days):
    text = "".join(f"{d:%Y%m%d}\t{int(o)}\t{n}\n" for d, n, o in days).encode("utf-8")
    return struct.pack(">I", len(text)) + zlib.compress(text, 9)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    calendars = collect()
    if len(argv) > 2 and argv[2] == "--dump":
        with open(argv[1], "w", encoding="utf-8") as out:
            for code, _, _, _, _, days in calendars:
                for d, n, o in days:
                    out.write(f"{code}\t{d:%Y-%m-%d}\t{int(o)}\t{n}\n")
        return 0
    index, data = [], []
    offset = 0
    for code, name, first, last, weekend, days in calendars:
        b = block(days)
        index.append(f"{code}\t{name}\t{first}\t{last}\t{weekend}\t{offset}\t{len(b)}\n")
        data.append(b)
        offset += len(b)
    with open(argv[1], "wb") as out:
        out.write(b"DAYTAB REGIONS 1\n")
        out.write("".join(index).encode("utf-8"))
        out.write(b"\n")
        out.write(b"".join(data))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
