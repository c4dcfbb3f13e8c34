#!/usr/bin/python3
"""The check that the desktop entry has its four keys in every shipped
language, against the real entry and copies of it with a fault each.

    check_desktop_entry_test.py CHECK_SCRIPT DESKTOP_FILE TS_FILE...
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK, DESKTOP, TS_FILES = sys.argv[1], sys.argv[2], sys.argv[3:]
del sys.argv[1:]


def check(desktop, ts_files):
    return subprocess.run(["/usr/bin/python3", CHECK, desktop] + ts_files, capture_output=True, text=True)


class DesktopEntryCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        with open(DESKTOP, encoding="utf-8") as f:
            self.lines = f.read().splitlines()

    def entry(self, lines):
        path = os.path.join(self.folder, "daytab.desktop")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        return path

    def test_the_shipped_entry_has_every_language(self):
        result = check(DESKTOP, TS_FILES)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_missing_or_empty_key_is_named(self):
        language = os.path.basename(TS_FILES[0])[len("daytab_"):-len(".ts")]
        for name, change in [
            ("key left out", lambda line: None),
            ("key without a value", lambda line: line.split("=", 1)[0] + "="),
        ]:
            for key in ("Name", "GenericName", "Comment", "Keywords"):
                with self.subTest(name, key=key):
                    wanted = "%s[%s]" % (key, language)
                    lines = [l if not l.startswith(wanted + "=") else change(l) for l in self.lines]
                    result = check(self.entry([l for l in lines if l is not None]), TS_FILES)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn("no " + wanted, result.stderr)

    def test_a_new_language_needs_its_keys(self):
        # A catalogue of a language the entry does not know yet.
        ts = os.path.join(self.folder, "daytab_qaa.ts")
        with open(ts, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<TS version="2.1" language="qaa"></TS>\n')
        result = check(DESKTOP, TS_FILES + [ts])
        self.assertEqual(result.returncode, 1)
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            self.assertIn("no %s[qaa]" % key, result.stderr)


if __name__ == "__main__":
    unittest.main()
