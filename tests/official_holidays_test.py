#!/usr/bin/python3
"""The built-in public holidays against the governments' own publications.

    official_holidays_test.py DAYTAB [unittest arguments]

tests/data/official_holidays.tsv lists, for twelve regions on six
continents, every public holiday and make-up working day of 2026 and 2027
with the publication it comes from.  For each region and year the real
executable answers, through the shell alone, which days are working days
(`--add 0` over every day of the year) and which days the region lists
(`--list --years`); every day off of the table must be a listed
non-working day, every make-up working day a working day, a bank holiday a
working day, and, where the table is exact for that year, no other Monday to
Friday may be a day off and no other weekend day a working day.  A failure
lists every mismatch with its region, date and source.
"""
import datetime
import os
import subprocess
import sys
import tempfile
import unittest

DAYTAB = None   # set from the command line
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "official_holidays.tsv")
# Saturday and Sunday off, no holidays of its own: every region of the table
# rests on Saturday and Sunday.
PLAIN_SETTINGS = "".join(line + "\r\n" for line in [
    "--- Weekends ----------", "true", "false", "false", "false", "false", "false", "true",
    "--- Holidays ----------", "0"])


def read_table(path):
    """(sources, blocks): sources maps an id to its fields; each block is a
    dict with region, year, completeness, sources, note and its days."""
    sources, blocks = {}, {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            where = f"{path}:{number}"
            if fields[0] == "source" and len(fields) == 6:
                sources[fields[1]] = dict(issuer=fields[2], title=fields[3], number=fields[4],
                                          address=fields[5])
            elif fields[0] == "block" and len(fields) in (5, 6):
                key = (fields[1], int(fields[2]))
                if key in blocks or fields[3] not in ("exact", "partial"):
                    raise ValueError(f"{where}: a second block for {key} or no completeness")
                blocks[key] = dict(region=fields[1], year=int(fields[2]), completeness=fields[3],
                                   sources=fields[4].split(","), note=fields[5] if len(fields) > 5 else "",
                                   days={})
            elif fields[0] == "day" and len(fields) == 6:
                date = datetime.date.fromisoformat(fields[2])
                block = blocks.get((fields[1], date.year))
                if block is None or date in block["days"] or fields[3] not in ("off", "work", "bank", "local"):
                    raise ValueError(f"{where}: no block before it, a date listed twice or an unknown kind")
                block["days"][date] = dict(kind=fields[3], name=fields[4], sources=fields[5].split(","))
            else:
                raise ValueError(f"{where}: not a source, block or day line of its fields")
    for block in blocks.values():
        for id_ in block["sources"] + [s for d in block["days"].values() for s in d["sources"]]:
            if id_ not in sources:
                raise ValueError(f"{block['region']} {block['year']}: no source line for {id_}")
    return sources, blocks


def run(args, stdin=""):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C", LANG="C")
    done = subprocess.run([DAYTAB, *args], input=stdin, capture_output=True, text=True, env=env,
                          timeout=120)
    return done.returncode, done.stdout, done.stderr


def days_of(year):
    day = datetime.date(year, 1, 1)
    while day.year == year:
        yield day
        day += datetime.timedelta(days=1)


def is_weekend(day):
    return day.weekday() >= 5


class Shell:
    """What the executable says of one region: its codes, and per year the
    working days and the listed days with their names."""

    def __init__(self, settings):
        self.settings = settings
        status, out, err = run(["--regions"])
        if status != 0:
            raise AssertionError(f"--regions failed: {err}")
        self.codes = {line.split("\t")[0] for line in out.splitlines() if line}

    def working_days(self, region, year):
        days = list(days_of(year))
        status, out, err = run(["--settings", self.settings, "--region", region, "--add", "0"],
                               stdin="".join(f"{d.isoformat()}\n" for d in days))
        answers = out.splitlines()
        if status != 0 or len(answers) != len(days):
            raise AssertionError(f"{region} {year}: --add 0 answered {status}: {err}")
        return {d for d, answer in zip(days, answers) if answer == d.isoformat()}

    def listed_days(self, region, year):
        status, out, err = run(["--settings", self.settings, "--region", region, "--list",
                                "--years", f"{year}-{year}"])
        if status != 0:
            raise AssertionError(f"{region} {year}: --list answered {status}: {err}")
        listed = {}
        for line in out.splitlines():
            date, _weekday, name = line.split("\t", 2)
            listed[datetime.date.fromisoformat(date)] = name
        return listed


def mismatches(shell, block, sources):
    """Every difference between the table's block and the executable, one
    text each, naming the region, the date, both sides and the source."""
    region, year = block["region"], block["year"]
    if region not in shell.codes:
        return [f"{region} {year}: the region is not in --regions"]
    working = shell.working_days(region, year)
    listed = shell.listed_days(region, year)

    def cite(ids):
        return "; ".join(f"{sources[i]['title']} <{sources[i]['address']}>" for i in ids)

    def said(day):
        state = "a working day" if day in working else "a day off"
        return f"{state}, listed as {listed[day]!r}" if day in listed else state

    found = []
    for day, row in sorted(block["days"].items()):
        wrong = {"off": day in working or day not in listed,
                 "work": day not in working,
                 "bank": day not in working and not is_weekend(day)}.get(row["kind"], False)
        if wrong:
            found.append(f"{region} {day} ({day:%A}): the table has {row['kind']} {row['name']!r}, "
                         f"daytab {said(day)}; source: {cite(row['sources'])}")
    if block["completeness"] == "exact":
        for day in days_of(year):
            if day in block["days"]:
                continue
            if is_weekend(day) == (day in working):
                expected = "a weekend day" if is_weekend(day) else "a working day"
                found.append(f"{region} {day} ({day:%A}): the table has {expected}, daytab {said(day)}; "
                             f"source: {cite(block['sources'])}")
    return found


class TableTest(unittest.TestCase):
    """The table is what it claims: make-up working days on weekend days, at
    most one day per date, and every row with a publication."""

    def test_rows(self):
        _sources, blocks = read_table(TABLE)
        for (region, year), block in blocks.items():
            for day, row in block["days"].items():
                if row["kind"] == "work":
                    self.assertTrue(is_weekend(day), f"{region} {day}: a make-up day on a weekday")


class OfficialHolidaysTest(unittest.TestCase):
    """Every region and year of the table, exactly as published."""

    @classmethod
    def setUpClass(cls):
        cls.sources, cls.blocks = read_table(TABLE)
        cls.folder = tempfile.TemporaryDirectory()
        settings = os.path.join(cls.folder.name, "daytab.dat")
        with open(settings, "w", encoding="utf-8", newline="") as f:
            f.write(PLAIN_SETTINGS)
        cls.shell = Shell(settings)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def check_region(self, region):
        blocks = [b for (r, _y), b in sorted(self.blocks.items()) if r == region]
        self.assertTrue(blocks, f"{region} is not in the table")
        found = [m for b in blocks for m in mismatches(self.shell, b, self.sources)]
        if found:
            self.fail(f"{len(found)} days differ from the publications:\n" + "\n".join(found))

    def test_china(self):
        self.check_region("CN")

    def test_japan(self):
        self.check_region("JP")

    def test_united_states(self):
        self.check_region("US")

    def test_england(self):
        self.check_region("GB-ENG")

    def test_bavaria(self):
        self.check_region("DE-BY")

    def test_france(self):
        self.check_region("FR")

    def test_italy(self):
        self.check_region("IT")

    def test_brazil(self):
        self.check_region("BR")

    def test_new_south_wales(self):
        self.check_region("AU-NSW")

    def test_south_africa(self):
        self.check_region("ZA")

    def test_russia(self):
        self.check_region("RU")

    def test_mexico(self):
        self.check_region("MX")

    def test_every_region_of_the_table_is_checked(self):
        tested = {"CN", "JP", "US", "GB-ENG", "DE-BY", "FR", "IT", "BR", "AU-NSW", "ZA", "RU", "MX"}
        self.assertEqual({r for r, _y in self.blocks}, tested)


class CheckTest(unittest.TestCase):
    """The comparison finds what is wrong: a table with a day moved, a day
    missing, a made-up working day and a bank holiday counted, against the
    real executable's Bavaria."""

    def test_finds_each_kind_of_mismatch(self):
        sources = {"S": dict(issuer="i", title="Test source", number="1", address="here")}
        days = {
            datetime.date(2026, 1, 7): dict(kind="off", name="moved Epiphany", sources=["S"]),
            datetime.date(2026, 1, 10): dict(kind="work", name="a Saturday at work", sources=["S"]),
            datetime.date(2026, 1, 1): dict(kind="bank", name="New Year as a bank day", sources=["S"]),
        }
        block = dict(region="DE-BY", year=2026, completeness="exact", sources=["S"], note="", days=days)
        with tempfile.TemporaryDirectory() as folder:
            settings = os.path.join(folder, "daytab.dat")
            with open(settings, "w", encoding="utf-8", newline="") as f:
                f.write(PLAIN_SETTINGS)
            found = mismatches(Shell(settings), block, sources)
        dates = sorted(m.split(" ")[1] for m in found)
        # 1 January and 6 January are days off the table lacks, 7 January a
        # day off the executable lacks, 10 January a Saturday it does not
        # make a working day; every later holiday of 2026 is missing too.
        for date in ("2026-01-01", "2026-01-06", "2026-01-07", "2026-01-10", "2026-12-25"):
            self.assertIn(date, dates)
        self.assertTrue(all(m.endswith("source: Test source <here>") for m in found), found)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} DAYTAB [unittest arguments]")
    DAYTAB = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
