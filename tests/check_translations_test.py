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
    Window::tr("%Ln day(s)", nullptr, n);
    Window::tr("Cannot read %1.");
    Window::tr("iCalendar (*.ics)");
    Window::tr("&Remove");
    //~ menu calendar
    Window::tr("Holiday List…");
    //~ menu calendar
    Window::tr("Public Holidays…");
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
        <source>%Ln day(s)</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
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
    <message>
        <source>Holiday List…</source>
        <translation>Liste der arbeitsfreien Tage…</translation>
        <extra-menu>calendar</extra-menu>
    </message>
    <message>
        <source>Public Holidays…</source>
        <translation>Gesetzliche Feiertage…</translation>
        <extra-menu>calendar</extra-menu>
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
        text = text.replace("\n            <numerusform>%Ln Tage</numerusform>", "")
    return text


def reading(language, cannot_read):
    """The sound catalogue of `language` with `cannot_read`, the whole
    translation of "Cannot read %1.", at the start of its line."""
    return in_language(language, "").replace("<translation>%1</translation>",
                                             f"<translation>{cannot_read}</translation>")


def menu_of(holiday_list, public_holidays):
    """The sound catalogue with these translations of the two entries of its
    menu."""
    return (sound().replace("Liste der arbeitsfreien Tage…", holiday_list, 1)
            .replace("Gesetzliche Feiertage…", public_holidays, 1))


# name: (catalogue, a pattern of what the failure must say)
FAULTS = {
    "a text not translated yet": (
        replaced("<translation>Arbeitstag</translation>", '<translation type="unfinished"></translation>'),
        r"not translated yet"),
    "a plural form left empty": (replaced("<numerusform>%Ln Tage</numerusform>", "<numerusform></numerusform>"),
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
    "the count lost from a plural form": (replaced("<numerusform>%Ln Tage</numerusform>",
                                                   "<numerusform>Tage</numerusform>"), r"lost '%Ln'"),
    "a count in ASCII digits in a translation": (replaced("<numerusform>%Ln Tage</numerusform>",
                                                          "<numerusform>%n Tage</numerusform>"), r"with %n"),
    "a capital after a lowercase label in French": (reading("fr_FR", "erreur&#xa0;: Impossible de lire %1."),
                                                    r"capital after a lowercase label .*'Impossible'"),
    "a capital after a lowercase label in Polish": (reading("pl_PL", "błąd: Nie można odczytać %1."),
                                                    r"capital after a lowercase label .*'Nie'"),
    "half- and full-width brackets in Japanese": (reading("ja_JP", "%1を読めません（権限がありません）(再試行)。"),
                                                  r"mixes half- and full-width marks \('）\('\)"),
    "half- and full-width colons in Chinese": (reading("zh_CN", "无法读取：%1: 权限不足。"),
                                               r"mixes half- and full-width marks \(': 权'\)"),
    "two entries of one menu that read the same": (menu_of("Feiertage…", "Feier&amp;tage"),
                                                   r"menu 'calendar' reads the same for 'Holiday List…' and "
                                                   r"'Public Holidays…'"),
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
    def check(self, catalogue, name="daytab_de.ts", texts=SOURCE):
        with tempfile.TemporaryDirectory(prefix="daytab-check-ts-") as folder:
            source = os.path.join(folder, "texts.cpp")
            with open(source, "w") as f:
                f.write(texts)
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
        # A label goes on in lower case, a name keeps its capital; German
        # capitalises after a colon; Japanese keeps the half-width marks of a
        # file pattern, a key, a web address and a quoted English text.
        for name, catalogue in (
                ("French label", reading("fr_FR", "erreur&#xa0;: impossible de lire %1.")),
                ("French name after a label", reading("fr_FR", "fichier&#xa0;: %1 (iCalendar)")),
                ("German label", reading("de_DE", "Fehler: Die Datei %1 ist nicht lesbar.")),
                ("Japanese", reading("ja_JP", "%1を読めません（https://、(*.ics)、「Make-up day (CN)」、END:VCALENDAR）。営業日(&amp;R)(W)"))):
            with self.subTest(name):
                status, err = self.check(catalogue)
                self.assertEqual((status, err), (0, ""))

    def test_a_count_written_with_n_in_the_sources_fails(self):
        catalogue = sound().replace("%Ln", "%n")
        status, err = self.check(catalogue, texts=SOURCE.replace("%Ln", "%n"))
        self.assertEqual(status, 1, err)
        self.assertRegex(err, r"'%n day\(s\)' writes its count with %n")

    def test_entries_of_different_menus_may_read_the_same(self):
        texts = SOURCE.replace("//~ menu calendar\n    Window::tr(\"Public", "//~ menu file\n    Window::tr(\"Public")
        catalogue = menu_of("Feiertage…", "Feiertage…").replace("<extra-menu>calendar</extra-menu>\n    </message>\n"
                                                               "</context>", "<extra-menu>file</extra-menu>\n"
                                                               "    </message>\n</context>")
        status, err = self.check(catalogue, texts=texts)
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
