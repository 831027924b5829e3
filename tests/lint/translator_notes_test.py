#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""What a translator needs of the sources, read from what lupdate finds in them.

A translator sees one text at a time, without the window or the code around
it. So every text with a place for a value (%1, %Ln), every caption of the
About window, and the few texts below whose meaning is not plain alone carry
a comment for translators (//: or a disambiguation), and no text is the first
half of a sentence that another text ends: none ends in "or" or ":" (the
About window's captions, which label the value beside them, aside), and none
ends in a space that the layout wants.

    translator_notes_test.py SOURCE_DIR LUPDATE
"""

import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Texts that read otherwise alone than in the program, by context.
NEEDS_A_NOTE = {
    "korvane::AboutBox": ["Exit", "Email:"],
    "korvane::MainForm": ["About", "E&xit"],
    "korvane::OpenFileDialog": ["Open a Korvane - Quellmark .zs* file"],
}
# Captions, each the label of the value beside it.
CAPTIONS_CONTEXT = "korvane::AboutBox"
PLACEHOLDER = re.compile(r"%L?[0-9]|%L?n")


def messages(source_dir, lupdate):
    """Each text that the sources mark, as (context, source, note)."""
    tracked = subprocess.run(
        ["git", "-C", source_dir, "ls-files", "--cached", "--", "ui/*.cpp", "ui/*.h"],
        check=False, capture_output=True, text=True)
    if tracked.returncode == 0 and tracked.stdout.strip():
        sources = [str(pathlib.Path(source_dir, name)) for name in tracked.stdout.split()]
    else:
        sources = [str(pathlib.Path(source_dir, "ui"))]
    with tempfile.TemporaryDirectory(prefix="korvane-notes.") as work:
        ts = pathlib.Path(work, "notes.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        "-I", str(pathlib.Path(source_dir, "ui")), *sources,
                        "-ts", str(ts)], check=True)
        root = ET.parse(ts).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            note = " ".join(filter(None, (message.findtext("comment"),
                                          message.findtext("extracomment"))))
            yield name, message.findtext("source"), note.strip()


def faults(found):
    """What a translator would miss, one line for each text."""
    seen = set()
    for context, source, note in found:
        seen.add((context, source))
        shown = f"{context} \"{source}\""
        needs = (PLACEHOLDER.search(source) or context == CAPTIONS_CONTEXT or
                 source in NEEDS_A_NOTE.get(context, []))
        if needs and not note:
            yield f"{shown}: no comment for translators"
        if source != source.rstrip():
            yield f"{shown}: ends in a space, which is the layout's"
        if context != CAPTIONS_CONTEXT and re.search(r"(\bor|:)$", source.rstrip()):
            yield f"{shown}: half a sentence, which another text ends"
    for context, names in NEEDS_A_NOTE.items():
        for name in names:
            if (context, name) not in seen:
                yield f"{context} \"{name}\": the sources no longer have it: update this list"


def main():
    source_dir, lupdate = sys.argv[1:3]
    problems = list(faults(messages(source_dir, lupdate)))
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
