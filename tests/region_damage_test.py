#!/usr/bin/python3
"""The loader of the built-in holidays against damaged copies of the real
settings file: a region whose block is damaged does not load (the others still
do), and a damaged index or names part leaves no region at all; never a
crash, never a day read wrongly.

    region_damage_test.py REGION_DUMP RCC REGIONS_BIN [unittest arguments]

REGION_DUMP is tests/region_dump.cpp's tool, which reads a resource file
given with --data in place of the built-in data; RCC Qt's rcc, which packs
each damaged copy of REGIONS_BIN (the build's regions/data/regions.bin)
into one.
"""
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

DUMP = RCC = DATA = None   # set from the command line
DAMAGED = "DE-BY"          # the region whose block is damaged
OTHER = "FR"               # one that is left alone


class DataFile:
    """The settings file split into its parts: the lines of the index (and the
    SOURCE line), the names part and the data part."""

    def __init__(self, raw):
        head, sep, rest = raw.partition(b"\n\n")
        self.index = head.split(b"\n")
        self.names, sep2, self.data = rest.partition(b"\n\n")
        assert sep and sep2 and self.index[0] == b"DAYTAB REGIONS 2", "not the settings file this test knows"

    def line(self, code):
        for i, line in enumerate(self.index):
            if line.split(b"\t")[0] == code.encode():
                return i
        raise KeyError(code)

    def block(self, code):
        """The region's block as it is stored, in qCompress's form: the
        text's size as 4 bytes big-endian, then a zlib stream."""
        fields = self.index[self.line(code)].split(b"\t")
        offset, size = int(fields[7]), int(fields[8])
        return self.data[offset:offset + size]

    def block_text(self, code):
        return zlib.decompress(self.block(code)[4:])

    def with_block(self, code, block):
        """A copy whose region `code` has `block` (in qCompress's form) at
        the end of the data part."""
        copy = DataFile(self.bytes())
        i = copy.line(code)
        fields = copy.index[i].split(b"\t")
        fields[7], fields[8] = str(len(copy.data)).encode(), str(len(block)).encode()
        copy.index[i] = b"\t".join(fields)
        copy.data += block
        return copy

    def with_text(self, code, text):
        return self.with_block(code, struct.pack(">I", len(text)) + zlib.compress(text))

    def bytes(self):
        return b"\n".join(self.index) + b"\n\n" + self.names + b"\n\n" + self.data


def day_lines(text):
    """The block's lines, and the places of its day lines (not its years)."""
    lines = text.split(b"\n")[:-1]
    return lines, [i for i, line in enumerate(lines) if not line.startswith(b"=")]


def joined(lines):
    return b"\n".join(lines) + b"\n"


def dump(folder, raw, *codes):
    """region_dump's (status, stdout, stderr) with `raw` as the data."""
    qrc, rcc = os.path.join(folder, "regions.qrc"), os.path.join(folder, "regions.rcc")
    with open(os.path.join(folder, "regions.bin"), "wb") as f:
        f.write(raw)
    with open(qrc, "w", encoding="utf-8") as f:
        f.write('<RCC><qresource prefix="/daytab"><file>regions.bin</file></qresource></RCC>\n')
    subprocess.run([RCC, "--binary", "--no-compress", "-o", rcc, qrc], check=True)
    done = subprocess.run([DUMP, "--data", rcc, *codes], capture_output=True, text=True, encoding="utf-8",
                          timeout=120)
    return done.returncode, done.stdout, done.stderr


class DamagedDataTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        with open(DATA, "rb") as f:
            cls.good = DataFile(f.read())
        cls.folder = tempfile.TemporaryDirectory()
        status, cls.other, err = dump(cls.folder.name, cls.good.bytes(), OTHER)
        assert status == 0, f"the undamaged data does not load: {err}"

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_undamaged_copy_loads_as_the_built_in_data(self):
        status, out, err = dump(self.folder.name, self.good.bytes(), DAMAGED)
        self.assertEqual(status, 0, err)
        built_in = subprocess.run([DUMP, DAMAGED], capture_output=True, text=True, encoding="utf-8", check=True)
        self.assertEqual(out, built_in.stdout)
        self.assertGreater(out.count("\n"), 500)

    def test_a_damaged_block_loses_its_region_only(self):
        text = self.good.block_text(DAMAGED)
        lines, days = day_lines(text)
        names = len(self.good.names.split(b"\n"))
        stream = bytearray(self.good.block(DAMAGED))
        stream[len(stream) // 2] ^= 0xFF

        def replaced(i, line):
            return joined(lines[:i] + [line] + lines[i + 1:])

        first, second = days[0], days[1]
        cases = {
            "its zlib stream damaged": self.good.with_block(DAMAGED, bytes(stream)),
            "cut short": self.good.with_block(DAMAGED, self.good.block(DAMAGED)[:-20]),
            "no zlib stream": self.good.with_block(DAMAGED, struct.pack(">I", 100) + b"x" * 100),
            "two days out of date order": self.good.with_text(
                DAMAGED, joined(lines[:first] + [lines[second], lines[first]] + lines[second + 1:])),
            "a year going back": self.good.with_text(DAMAGED, joined(lines + [b"=1995", b"0101P0"])),
            "a day before any year": self.good.with_text(DAMAGED, joined([lines[first]] + lines)),
            "a day of no kind": self.good.with_text(DAMAGED, replaced(first, lines[first][:4] + b"X0")),
            "a date that is none": self.good.with_text(DAMAGED, replaced(first, b"0230P0")),
            "a day without a name's number": self.good.with_text(DAMAGED, replaced(first, lines[first][:5])),
            "a name's number past the names": self.good.with_text(
                DAMAGED, replaced(first, lines[first][:5] + str(names).encode())),
            "a last line without its end": self.good.with_text(DAMAGED, text[:-1]),
        }
        for name, damaged in cases.items():
            with self.subTest(name):
                status, out, err = dump(self.folder.name, damaged.bytes(), DAMAGED)
                self.assertEqual(status, 1, out)
                self.assertIn(f"the data of {DAMAGED} does not load", err)
                # The index is whole: the other regions load as before.
                status, out, err = dump(self.folder.name, damaged.bytes(), OTHER)
                self.assertEqual((status, out), (0, self.other), err)

    def test_a_damaged_index_or_names_part_leaves_no_region(self):
        good = self.good.bytes()
        last = self.good.index[-1].split(b"\t")

        def index_line(fields):
            copy = DataFile(good)
            copy.index[-1] = b"\t".join(fields)
            return copy.bytes()

        cases = {
            "another format's first line": good.replace(b"DAYTAB REGIONS 2\n", b"DAYTAB REGIONS 1\n", 1),
            "a block past the end of the data": index_line(last[:8] + [str(int(last[8]) + 1).encode()]),
            "an index line short of a field": index_line(last[:8]),
            "a weekend day 8": index_line(last[:6] + [b"18"] + last[7:]),
            "the last year before the first": index_line(last[:3] + [b"2060", b"1990"] + last[5:]),
            "no names part": good[:good.index(b"\n\n") + 2],
            "the names part without its end": good[:good.index(b"\n\n") + 2] + self.good.names,
            "empty": b"",
        }
        for name, damaged in cases.items():
            with self.subTest(name):
                status, out, err = dump(self.folder.name, damaged, OTHER)
                self.assertEqual((status, out), (1, ""))
                self.assertIn("no region " + OTHER, err)
                status, out, err = dump(self.folder.name, damaged)
                self.assertEqual((status, out), (1, ""))
                self.assertIn("no built-in holidays", err)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(f"usage: {sys.argv[0]} REGION_DUMP RCC REGIONS_BIN [unittest arguments]")
    DUMP, RCC, DATA = (os.path.abspath(a) for a in sys.argv[1:4])
    unittest.main(argv=[sys.argv[0], *sys.argv[4:]], verbosity=2)
