#!/usr/bin/env python3
"""Checks Qt Linguist files for what lupdate does not: every text is
translated, none is obsolete or doubled (as a merge of two branches can leave
one), every translation keeps the source's placeholders (%1, %n) and file
patterns ("(*.ics)") and its language's typography, every caption with a
mnemonic ("&Remove") keeps one mnemonic in its translation, and every key of
a caption uses a letter of that caption's translation.

A key names its caption with lupdate's meta-data comment in the source,
    //~ caption Working Day
which the .ts file keeps as <extra-caption>Working Day</extra-caption>; the
caption is the message of that source text in the same context.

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


def check(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return [f"cannot be read: {error}"]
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
            if kind not in ("unfinished", "obsolete", "vanished"):
                for part in kept_parts(message, source, root.get("language", "")):
                    problems.append(f"{name}: the translation of {source!r} lost {part!r}")
                if len(mnemonics(source)) == 1 and len(mnemonics(translation_text(message))) != 1:
                    problems.append(f"{name}: the translation of {source!r} does not keep one mnemonic (&)")
                for rule, fault in TYPOGRAPHY.get(root.get("language", "").split("_")[0], []):
                    if rule.search(translation_text(message)):
                        problems.append(f"{name}: the translation of {source!r} has {fault}")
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
