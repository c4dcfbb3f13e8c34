#!/usr/bin/python3
"""translations/check_translations.sh against small catalogues, each with one
fault of its own: it must pass the sound one and fail every other.

    check_translations_test.py LUPDATE CHECK_TRANSLATIONS_SH
"""
import os
import subprocess
import sys
import tempfile
import unittest

LUPDATE = CHECK = None   # set from the command line
OPTIONS = ["-locations", "none", "-no-obsolete"]

SOURCE = """#include <QCoreApplication>
class Window {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
void Texts(int n)
{
    Window::tr("Working Day");
    //~ caption Working Day
    Window::tr("Alt+W");
    Window::tr("%n day(s)", nullptr, n);
    Window::tr("Cannot read %1.");
    Window::tr("iCalendar (*.ics)");
    Window::tr("&Remove");
}
"""

MESSAGES = """    <message>
        <source>Working Day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+A</translation>
        <extra-caption>Working Day</extra-caption>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
"""

CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Window</name>
{messages}</context>
</TS>
"""


def sound():
    return CATALOGUE.format(messages=MESSAGES)


def replaced(old, new):
    text = sound()
    assert old in text, old
    return text.replace(old, new, 1)


def in_language(language, cannot_read):
    """The sound catalogue as a catalogue of `language`, with "%1" and
    `cannot_read` for the translation of "Cannot read %1."; Japanese has one
    plural form."""
    text = (sound().replace('language="de_DE"', f'language="{language}"')
            .replace("%1 kann nicht gelesen werden.", "%1" + cannot_read))
    if language.startswith("ja"):
        text = text.replace("\n            <numerusform>%n Tage</numerusform>", "")
    return text


# name: (catalogue, a pattern of what the failure must say)
FAULTS = {
    "a text not translated yet": (
        replaced("<translation>Arbeitstag</translation>", '<translation type="unfinished"></translation>'),
        r"not translated yet"),
    "a plural form left empty": (replaced("<numerusform>%n Tage</numerusform>", "<numerusform></numerusform>"),
                                 "plural form"),
    "an obsolete text": (
        replaced("</context>", '    <message>\n        <source>Read</source>\n'
                               '        <translation type="vanished">Laden</translation>\n    </message>\n</context>'),
        "obsolete"),
    "a text twice": (replaced("</context>", '    <message>\n        <source>Working Day</source>\n'
                                            '        <translation>Werktag</translation>\n    </message>\n</context>'),
                     "twice"),
    "a key whose letter is not in its caption": (replaced("<translation>Alt+A</translation>",
                                                          "<translation>Alt+W</translation>"),
                                                 "uses no letter of its caption"),
    "a key that is no single letter": (replaced("<translation>Alt+A</translation>",
                                                "<translation>Alt+Ar</translation>"),
                                       "uses no letter of its caption"),
    "the count lost from a plural form": (replaced("<numerusform>%n Tage</numerusform>",
                                                   "<numerusform>Tage</numerusform>"), r"lost '%n'"),
    "a placeholder lost": (replaced("<translation>%1 kann nicht gelesen werden.</translation>",
                                    "<translation>Kann nicht gelesen werden.</translation>"), r"lost '%1'"),
    "a file pattern lost": (replaced("<translation>iCalendar-Dateien (*.ics)</translation>",
                                     "<translation>iCalendar-Dateien（*.ics）</translation>"), r"lost '\(\*\.ics\)'"),
    "a mnemonic lost": (replaced("<translation>&amp;Entfernen</translation>", "<translation>Entfernen</translation>"),
                        r"does not keep one mnemonic"),
    "two mnemonics": (replaced("<translation>&amp;Entfernen</translation>", "<translation>&amp;Ent&amp;fernen</translation>"),
                      r"does not keep one mnemonic"),
    "a plain blank before a French colon": (in_language("fr_FR", "illisible : réessayez."), r"no-break space"),
    "a half-width question mark in Japanese": (in_language("ja_JP", "を読みますか?"), r"half-width \?"),
    "a text the sources no longer hold": (replaced("<source>Working Day</source>", "<source>Workday</source>"),
                                          "not up to date"),
    "a file that is no XML": (sound().replace("</TS>", ""), r"Parse error|cannot be read"),
}


class CheckTranslationsTest(unittest.TestCase):
    def check(self, catalogue, name="daytab_de.ts"):
        with tempfile.TemporaryDirectory(prefix="daytab-check-ts-") as folder:
            source = os.path.join(folder, "texts.cpp")
            with open(source, "w") as f:
                f.write(SOURCE)
            ts = os.path.join(folder, name)
            with open(ts, "w", encoding="utf-8") as f:
                f.write(catalogue)
            done = subprocess.run(["bash", CHECK, LUPDATE, *OPTIONS, "--", source, "--", ts],
                                  capture_output=True, text=True, timeout=120)
            with open(ts, encoding="utf-8") as f:
                self.assertEqual(f.read(), catalogue, "the check changed the catalogue")
            return done.returncode, done.stderr

    def test_a_sound_catalogue_passes(self):
        status, err = self.check(sound())
        self.assertEqual((status, err), (0, ""))

    def test_a_language_that_keeps_its_typography_passes(self):
        for language, cannot_read in (("fr_FR", " illisible&#xa0;: réessayez."), ("ja_JP", "を読みますか？")):
            with self.subTest(language):
                status, err = self.check(in_language(language, cannot_read))
                self.assertEqual((status, err), (0, ""))

    def test_every_fault_fails(self):
        for name, (catalogue, says) in FAULTS.items():
            with self.subTest(name):
                status, err = self.check(catalogue)
                self.assertEqual(status, 1, err)
                self.assertRegex(err, says)

    def test_a_missing_catalogue_fails(self):
        with tempfile.TemporaryDirectory(prefix="daytab-check-ts-") as folder:
            source = os.path.join(folder, "texts.cpp")
            with open(source, "w") as f:
                f.write(SOURCE)
            done = subprocess.run(["bash", CHECK, LUPDATE, *OPTIONS, "--", source, "--",
                                   os.path.join(folder, "daytab_fr.ts")], capture_output=True, text=True, timeout=120)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("missing", done.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    LUPDATE, CHECK = sys.argv[1], os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
