#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""Writes the notices of the MinGW-w64 runtime DLLs beside the Windows
program: the copyright files of the Debian packages they come from, whose
references to Debian's /usr/share/common-licenses, which no Windows machine
has, point instead to copies of those texts in the program's folder
(licenses\\common-licenses\\NAME.txt, written into STAGE_DIR). Standard
library only.

    windows_runtime_notices.py STAGE_DIR PACKAGE=DLL[,DLL...]... > NOTICES
"""
import os
import re
import sys

COMMON = "/usr/share/common-licenses/"
# A licence's name: letters, digits, + and -, then versions (GPL-3, LGPL-2.1);
# a full stop that ends the sentence is not part of it.
REFERENCE = re.compile(re.escape(COMMON) + r"([A-Za-z0-9+-]+(?:\.[0-9]+)*)")
FOLDER = "licenses/common-licenses"


def main():
    stage = sys.argv[1]
    texts = set()
    out = sys.stdout
    for argument in sys.argv[2:]:
        package, dlls = argument.split("=", 1)
        with open("/usr/share/doc/%s/copyright" % package, encoding="utf-8") as source:
            copyright = source.read()
        texts.update(REFERENCE.findall(copyright))
        out.write("\n%s\nThe MinGW-w64 runtime (%s), from the Debian package %s:\n\n" % (
            "=" * 76, ", ".join(dlls.split(",")), package))
        out.write(REFERENCE.sub(lambda found: "%s\\%s.txt" % (
            FOLDER.replace("/", "\\"), found.group(1)), copyright))
    os.makedirs(os.path.join(stage, FOLDER), exist_ok=True)
    for name in sorted(texts):
        with open(COMMON + name, encoding="utf-8") as source:
            text = source.read()
        with open(os.path.join(stage, FOLDER, name + ".txt"), "w", encoding="utf-8") as copy:
            copy.write(text)


if __name__ == "__main__":
    main()
