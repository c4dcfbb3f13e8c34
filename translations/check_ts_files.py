#!/usr/bin/env python3
"""Checks Qt Linguist files for what lupdate does not: every text is
translated, none is obsolete or doubled (as a merge of two branches can leave
one), every translation keeps the source's placeholders (%1, %Ln) and file
patterns ("(*.ics)") and its language's typography, every caption with a
mnemonic ("&Remove") keeps one mnemonic in its translation, every key of a
caption uses a letter of that caption's translation, no count is written with
%n (which gives ASCII digits where the language has its own: %Ln), and no two
entries of one menu read the same.

A key names its caption with lupdate's meta-data comment in the source,
    //~ caption Working Day
which the .ts file keeps as <extra-caption>Working Day</extra-caption>; the
caption is the message of that source text in the same context.  An entry of
a menu names its menu the same way,
    //~ menu calendar
kept as <extra-menu>calendar</extra-menu>; the entries of one menu may lie in
any context.

usage: check_ts_files.py TS_FILE...   (exit status 1 when a check fails)
"""
import re
import sys
import xml.etree.ElementTree as ET


def translation_text(message):
    translation = message.find("translation")
    if translation is None:
        return ""
    forms = translation.findall("numerusform")
    if forms:
        return "\n".join(form.text or "" for form in forms)
    return translation.text or ""


PLACEHOLDER = re.compile(r"%(?:L?n|\d+)")
# A mnemonic's mark: "&" before a character other than "&" ("&&" is an
# ampersand).
MNEMONIC = re.compile(r"&(?!&)(?<!&&)\S")


def mnemonics(text):
    return MNEMONIC.findall(text.replace("&&", ""))

PATTERN = re.compile(r"\(\*\.[^)]*\)")


# The plural forms, by their place in Qt's list, that stand for one number
# only and so may name it in words instead of %n ("one day", Arabic's "two
# days"); every other form keeps %n (Russian's first form is 1, 21, 31 ...).
SINGLE_NUMBER_FORMS = {"de": {0}, "es": {0}, "it": {0}, "pt": {0}, "pl": {0}, "he": {0}, "ar": {0, 1, 2}}


def kept_parts(message, source, language):
    """What of the source a translation must keep and does not."""
    lost = []
    forms = message.find("translation").findall("numerusform") or [message.find("translation")]
    in_words = SINGLE_NUMBER_FORMS.get(language.split("_")[0], set()) if len(forms) > 1 else set()
    for index, form in enumerate(forms):
        text = form.text or ""
        for part in sorted(set(PLACEHOLDER.findall(source)) | set(PATTERN.findall(source))):
            if part not in text and not (part.endswith("n") and index in in_words) and part not in lost:
                lost.append(part)
    return lost


# Typography a language's own texts keep: French sets a no-break space
# before : ; ? ! » and after «; Japanese and Chinese put no blank after
# their full stop and use the full-width question mark.
CJK = "[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]"
TYPOGRAPHY = {
    "fr": [(re.compile(r" [:;?!»]|« "), "a plain blank where French wants a no-break space (U+00A0)")],
    "ja": [(re.compile(r"。 "), "a blank after 。"), (re.compile(CJK + r"\?"), "a half-width ? after Japanese")],
    "zh": [(re.compile(r"。 "), "a blank after 。"), (re.compile(CJK + r"\?"), "a half-width ? after Chinese")],
}


# Languages that go on in lower case after a colon: "avertissement : les
# jours ...", not "avertissement : Les jours ...".
LOWER_AFTER_COLON = {"fr", "es", "it", "pt", "ru", "pl"}
# A label at the start of a line, its colon and the word after it.
LABEL = re.compile(r"^(\w[\w-]*)[ \u00a0\u202f]*:[ \u00a0\u202f]*([^\s%]\S*)", re.M)


def capital_after_label(text, source):
    """The word in capitals after a lowercase label and colon, or None.  A
    word the source has as well (a name, "iCalendar") and a code in capitals
    ("DE-BY") may stand there."""
    for match in LABEL.finditer(text):
        label, word = match.groups()
        bare = word.strip(".,;:!?»«\"'()")
        if (label[0].islower() and bare[:1].isupper() and not bare.isupper()
                and not re.search(r"\b" + re.escape(bare) + r"\b", source)):
            return word
    return None


# Japanese and Chinese write their punctuation full-width: a half-width mark
# beside their text (a blank between or not) mixes the two.  Half-width
# marks stay where they belong to something that is not prose: a file
# pattern "(*.ics)" or "(*)", a key "(&B)" or "(W)", a web address "https://", a word
# such as "END:VCALENDAR" or a time, and a quoted English text
# 「Make-up day (CN)」.
NOT_PROSE = re.compile(r"\(\*(?:\.[^)]*)?\)|\(&?[A-Z]\)|\w+://[!-'*-~]*|(?<=[A-Za-z0-9])[:,](?=[A-Za-z0-9])"
                       r"|「[^」]*」|『[^』]*』|“[^”]*”")
HALF_BESIDE_CJK = re.compile(CJK + r" ?[:(),;!?]|[:(),;!?] ?" + CJK)


def mixed_widths(text):
    """The half-width mark that a Japanese or Chinese text sets beside its
    full-width script, with what it touches, or None."""
    found = HALF_BESIDE_CJK.search(NOT_PROSE.sub("", text))
    return found.group(0) if found else None


def menu_text(text):
    """A menu entry as it reads: without its key's & and its trailing dots."""
    return re.sub(r"&(?=\w)", "", text).rstrip(".…").strip()


def check(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return [f"cannot be read: {error}"]
    language = root.get("language", "")
    menus = {}   # (menu, entry as it reads) -> the source texts that read so
    for context in root.iter("context"):
        name = context.findtext("name", "")
        messages = context.findall("message")
        seen = set()
        captions = {}
        for message in messages:
            source = message.findtext("source", "")
            key = (source, message.findtext("comment", ""))
            if key in seen:
                problems.append(f"{name}: {source!r} is there twice")
            seen.add(key)
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind == "unfinished":
                problems.append(f"{name}: {source!r} is not translated yet")
            elif kind in ("obsolete", "vanished"):
                problems.append(f"{name}: {source!r} is obsolete; run the update_translations target")
            elif message.get("numerus") == "yes" and any(
                    not (form.text or "").strip() for form in translation.findall("numerusform")):
                problems.append(f"{name}: {source!r} lacks a plural form")
            if "%n" in source or "%n" in translation_text(message):
                problems.append(f"{name}: {source!r} writes its count with %n, not with the language's digits "
                                f"(%Ln)")
            if kind not in ("unfinished", "obsolete", "vanished"):
                text = translation_text(message)
                for part in kept_parts(message, source, language):
                    problems.append(f"{name}: the translation of {source!r} lost {part!r}")
                if len(mnemonics(source)) == 1 and len(mnemonics(text)) != 1:
                    problems.append(f"{name}: the translation of {source!r} does not keep one mnemonic (&)")
                for rule, fault in TYPOGRAPHY.get(language.split("_")[0], []):
                    if rule.search(text):
                        problems.append(f"{name}: the translation of {source!r} has {fault}")
                if language.split("_")[0] in LOWER_AFTER_COLON and (word := capital_after_label(text, source)):
                    problems.append(f"{name}: the translation of {source!r} has a capital after a lowercase "
                                    f"label and colon ({word!r})")
                if language.split("_")[0] in ("ja", "zh") and (pair := mixed_widths(text)):
                    problems.append(f"{name}: the translation of {source!r} mixes half- and full-width marks "
                                    f"({pair!r})")
                if (menu := message.findtext("extra-menu")) is not None:
                    menus.setdefault((menu, menu_text(text).casefold()), set()).add(source)
            captions.setdefault(source, translation_text(message))
        keys = {}
        for message in messages:
            caption = message.findtext("extra-caption")
            if caption is None:
                continue
            source = message.findtext("source", "")
            shortcut = translation_text(message)
            letter = shortcut.rsplit("+", 1)[-1]
            if caption not in captions:
                problems.append(f"{name}: the key {source!r} names the caption {caption!r}, which is not there")
            elif len(letter) != 1 or letter.casefold() not in captions[caption].casefold():
                problems.append(f"{name}: the key {shortcut!r} for {caption!r} uses no letter of its caption "
                                f"{captions[caption]!r}")
            if shortcut.casefold() in keys:
                problems.append(f"{name}: the key {shortcut!r} serves both {keys[shortcut.casefold()]!r} and "
                                f"{caption!r}")
            keys[shortcut.casefold()] = caption
    for (menu, _), sources in sorted(menus.items()):
        if len(sources) > 1:
            problems.append(f"the menu {menu!r} reads the same for {' and '.join(map(repr, sorted(sources)))}")
    return problems


def main(paths):
    failures = 0
    for path in paths:
        for problem in check(path):
            print(f"FAIL: {path}: {problem}", file=sys.stderr)
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
