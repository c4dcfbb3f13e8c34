#!/usr/bin/env python3
"""Checks that the desktop entry speaks every language the program ships:
for each translations/daytab_<language>.ts, the entry's Name, GenericName,
Comment and Keywords each have a key with that language in brackets
(Name[pt_BR]=...) and a value.

usage: check_desktop_entry.py DESKTOP_FILE TS_FILE...   (exit status 1 when a key is missing)
"""
import os
import re
import sys

KEYS = ("Name", "GenericName", "Comment", "Keywords")


def languages(ts_files):
    found = []
    for ts in ts_files:
        match = re.fullmatch(r"daytab_(.+)\.ts", os.path.basename(ts))
        if match:
            found.append(match.group(1))
    return found


def entry_keys(desktop_file):
    """The keys of the [Desktop Entry] group that have a value."""
    keys = set()
    group = None
    with open(desktop_file, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                if value.strip():
                    keys.add(key.strip())
    return keys


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    keys = entry_keys(arguments[0])
    missing = ["%s[%s]" % (key, language) for language in languages(arguments[1:]) for key in KEYS
               if "%s[%s]" % (key, language) not in keys]
    for key in missing:
        print("%s: no %s for the shipped language" % (arguments[0], key), file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
