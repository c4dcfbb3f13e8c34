#!/usr/bin/python3
"""regions/generate_regions.js with corrections that are wrong: each stops
the generator with the row's file and line and the reason, and no data
file is written.

    generate_regions_test.py NODE MODULES [unittest arguments]

MODULES is the node_modules folder of the pinned holiday sources.  The
rows name Andorra, the first region the generator works out, so that a
row found wrong only once its days are known still fails in seconds.
"""
import os
import subprocess
import sys
import tempfile
import unittest

NODE = MODULES = None   # set from the command line
GENERATOR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "regions",
                         "generate_regions.js")

# (name, the row, what the message says): each row alone in a corrections
# file, after a comment line, so on line 2.
BAD_ROWS = [
    ("drop of a rule the region lacks", "AD\tdrop\t07-04", 'AD has no rule "07-04" to drop'),
    ("type of a rule the region lacks", "AD\ttype\t07-04\tbank", 'AD has no rule "07-04" to type'),
    ("a rule a state lacks", "US\ttype\t2nd monday in October\tbank", 'US-CA has no rule "2nd monday in October" to type'),
    ("add of a rule that is none", "AD\tadd\tsometimes\tpublic\ten=Day", 'AD has no rule "sometimes" to add'),
    ("drop of a date without a day off", "AD\tdrop\t2026-07-15", "AD has no day off on 2026-07-15 to drop"),
    ("type of a date without a day off", "AD\ttype\t2026-07-15\tbank", "AD has no day off on 2026-07-15 to type"),
    ("an action that is none", "AD\tmove\t01-01", "not CODE, add|drop|type|workday|weekend and RULE"),
    ("no rule", "AD\tdrop", "not CODE, add|drop|type|workday|weekend and RULE"),
    ("add without a type", "AD\tadd\t07-04\t\ten=Day", "add needs a TYPE"),
    ("a type that is none", "AD\ttype\t01-01\tschool", "type needs a TYPE"),
    ("add without an English name", "AD\tadd\t07-04\tpublic\tca=Dia", "add needs an English name"),
    ("names that are not LANGUAGE=NAME", "AD\tadd\t07-04\tpublic\tDay", "names are LANGUAGE=NAME"),
    ("a workday that is no date", "AD\tworkday\t07-04\t\ten=Day", "a workday is one date, YYYY-MM-DD"),
    ("a weekend out of order", "AD\tweekend\t71", "a weekend is its weekdays as ascending digits"),
    ("a weekend day 8", "AD\tweekend\t8", "a weekend is its weekdays as ascending digits"),
]


class BadCorrectionsTest(unittest.TestCase):

    def test_each_bad_row_stops_the_generator(self):
        for name, row, message in BAD_ROWS:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                corrections = os.path.join(folder, "bad.tsv")
                with open(corrections, "w", encoding="utf-8") as f:
                    f.write(f"# {name}\n{row}\n")
                out = os.path.join(folder, "regions.bin")
                done = subprocess.run([NODE, GENERATOR, "--corrections", corrections, MODULES, out],
                                      capture_output=True, text=True, env=dict(os.environ, JOBS="2"),
                                      timeout=300)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertIn(f"bad.tsv:2: {message}", done.stderr)
                self.assertEqual(os.listdir(folder), ["bad.tsv"])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} NODE MODULES [unittest arguments]")
    NODE, MODULES = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
