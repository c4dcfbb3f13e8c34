#!/usr/bin/python3
"""The built-in holidays as the program reads them against the generator's
dump of the same data.

    region_data_test.py REGION_DUMP GENERATOR_DUMP

REGION_DUMP is the tool that prints what the program's loader reads
(tests/region_dump.cpp); GENERATOR_DUMP the text that
regions/generate_regions.js wrote beside the data file.  Every region's
index line, and every day with its kind and all its names, must be the
same, in the same order.  Exits 1, after printing the first differences,
when anything differs."""

import itertools
import subprocess
import sys


def generator_lines(path):
    """The generator's dump with the names' numbers replaced by the names."""
    names = {}
    with open(path, encoding="utf-8") as dump:
        for line in dump:
            line = line.rstrip("\n")
            if line.startswith("NAMES\t"):
                _, number, text = line.split("\t", 2)
                names[number] = text
            elif line.startswith("REGION\t"):
                yield line
            else:
                code, date, kind, number = line.split("\t")
                yield f"{code}\t{date}\t{kind}\t{names[number]}"


def main():
    tool, dump = sys.argv[1], sys.argv[2]
    program = subprocess.Popen([tool], stdout=subprocess.PIPE, text=True, encoding="utf-8")
    differences = []
    count = 0
    regions = 0
    for number, (ours, theirs) in enumerate(
            itertools.zip_longest((line.rstrip("\n") for line in program.stdout), generator_lines(dump)), 1):
        count += 1
        regions += (ours or "").startswith("REGION\t")
        if ours != theirs:
            differences.append(f"line {number}: the program reads {ours!r}, the generator wrote {theirs!r}")
            if len(differences) >= 20:
                break
    program.stdout.close()
    if program.wait() != 0 and not differences:
        differences.append(f"{tool} failed")
    for line in differences:
        print(line)
    if differences:
        return 1
    if regions < 600:
        print(f"only {regions} regions")
        return 1
    print(f"{regions} regions, {count - regions} days: the program reads what the generator wrote")
    return 0


if __name__ == "__main__":
    sys.exit(main())
