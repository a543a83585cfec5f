#!/usr/bin/env python3
"""Checks the translation sources against the code: every text the code marks for
translation (Velkaro::tr, QT_TRANSLATE_NOOP) is in translations/velkaro_LANG.ts for German,
French and Spanish, translated, with the same placeholders (%1, %L1), the same shortcut after
a tab, and a mnemonic (&) where the English text has one. Prints what is missing or wrong,
text by text, and exits 1 then.

Usage: check_translations.py SOURCE_FOLDER LUPDATE
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ("de", "fr", "es")
FOLDERS = ("framework", "scene", "shell", "guide")
PLACEHOLDER = re.compile(r"%L?\d")


def messages(ts_file):
    """{source: translation or None when unfinished} of a .ts file."""
    found = {}
    for message in ET.parse(ts_file).iter("message"):
        translation = message.find("translation")
        done = translation.get("type") not in ("unfinished", "vanished", "obsolete")
        found[message.find("source").text] = translation.text if done and translation.text else None
    return found


def marked_texts(source, lupdate):
    """The texts the code marks, as lupdate reads them now."""
    with tempfile.TemporaryDirectory() as scratch:
        ts_file = pathlib.Path(scratch) / "marked.ts"
        folders = [str(source / "src" / folder) for folder in FOLDERS]
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        "-I", str(source / "src"), *folders, "-ts", str(ts_file)], check=True)
        return set(messages(ts_file))


def problems_of(text, translation):
    problems = []
    if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(translation)):
        problems.append("placeholders differ")
    if "\t" in text and text.split("\t")[1] != translation.partition("\t")[2]:
        problems.append("the shortcut after the tab differs")
    if re.search(r"&[^&\s]", text) and not re.search(r"&[^&\s]", translation):
        problems.append("no mnemonic (&)")
    return problems


def main():
    source = pathlib.Path(sys.argv[1])
    marked = marked_texts(source, sys.argv[2])
    wrong = []
    for language in LANGUAGES:
        ts_file = source / "translations" / f"velkaro_{language}.ts"
        translated = messages(ts_file)
        for text in sorted(marked):
            if translated.get(text) is None:
                wrong.append(f"{language}: not translated: {text!r}")
            else:
                wrong += [f"{language}: {p}: {text!r} -> {translated[text]!r}"
                          for p in problems_of(text, translated[text])]
        wrong += [f"{language}: no longer in the code (run tools/update_translations.sh): {t!r}"
                  for t in sorted(set(translated) - marked)]
    for line in wrong:
        print(line)
    print(f"{len(marked)} texts in {len(LANGUAGES)} languages: "
          + ("all translated" if not wrong else f"{len(wrong)} problems"))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
