#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""Writes the notices of the third-party code inside a Qt build: every part
that Qt's source describes in a qt_attribution.json and whose files the
build compiled or included, with its copyright lines and licence texts;
and of Qt's own code that the program links statically.
Standard library only.

    qt_third_party_notices.py QT_SOURCE_DIR QT_BUILD_DIR [COMPILED_LIST] > NOTICES

COMPILED_LIST, if given, receives the source files that the build compiled
or included, relative to QT_SOURCE_DIR, one a line.
"""
import json
import os
import re
import subprocess
import sys


def used_files(build):
    """Every file the Ninja build compiled (its inputs) or included (the
    dependencies that the compiler reported), as absolute paths."""
    used = set()
    deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    for line in deps.splitlines():
        if line.startswith("    "):
            used.add(os.path.normpath(os.path.join(build, line.strip())))
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as ninja:
        for line in ninja:
            if line.startswith("build ") and ":" in line:
                inputs = line.split(":", 1)[1].split("|")[0].split()[1:]
                for path in inputs:
                    used.add(os.path.normpath(os.path.join(build, path.replace("$ ", " "))))
    return used


def entries(path):
    with open(path, encoding="utf-8") as source:
        data = json.load(source, strict=False)
    return data if isinstance(data, list) else [data]


def is_used(folder, entry, used):
    names = entry.get("Files")
    if isinstance(names, str):
        names = names.split()
    if names:
        return any(os.path.normpath(os.path.join(folder, name)) in used for name in names)
    # Path names a folder of the part's files, or the one file it is.
    target = os.path.normpath(os.path.join(folder, entry.get("Path", ".")))
    return target in used or any(path.startswith(target + os.sep) for path in used)


def texts(folder, entry, single, plural):
    files = entry.get(plural) or entry.get(single) or []
    if isinstance(files, str):
        files = [files]
    found = []
    for name in files:
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as text:
            found.append(text.read().strip())
    return found


def static_parts(source, used):
    """Qt's own code that is linked into the program itself rather than
    loaded from an LGPL DLL, under the permissive licence it offers: the
    entry point of libQt6EntryPoint.a. Its file names the copyright."""
    parts = []
    for relative, library in (("src/entrypoint/qtentrypoint_win.cpp", "libQt6EntryPoint.a"),):
        path = os.path.join(source, relative)
        if path not in used:
            continue
        with open(path, encoding="utf-8") as code:
            header = code.read(2000)
        licence = "BSD-3-Clause"
        if licence not in header:
            sys.exit("%s no longer offers %s" % (relative, licence))
        copyright = re.findall(r"^// (Copyright .*)$", header, re.MULTILINE)
        with open(os.path.join(source, "LICENSES", licence + ".txt"), encoding="utf-8") as text:
            # The licence text's own copyright line is a template.
            terms = re.sub(r"^Copyright \(c\) <year> <owner>\.?\s*", "", text.read().strip())
        parts.append(("Qt's entry point (%s, from %s, linked into the program)" % (
            os.path.basename(relative), library), licence, copyright, terms))
    return parts


def main():
    source, build = (os.path.realpath(arg) for arg in sys.argv[1:3])
    used = used_files(build)
    if len(sys.argv) > 3:
        # The compiled files, for the tests to check the notices against.
        with open(sys.argv[3], "w", encoding="utf-8") as listing:
            listing.writelines(os.path.relpath(path, source) + "\n" for path in sorted(used)
                               if path.startswith(source + os.sep))
    parts = {}
    for root, folders, files in os.walk(os.path.join(source, "src")):
        folders.sort()
        if "qt_attribution.json" not in files:
            continue
        for entry in entries(os.path.join(root, "qt_attribution.json")):
            if is_used(root, entry, used):
                parts.setdefault(entry.get("Name", entry.get("Id")), (root, entry))
    out = sys.stdout
    out.write("Third-party code inside the Qt libraries and plugins of this program,\n"
              "as Qt's own source describes it, each with its copyright and licence.\n")
    for name in sorted(parts, key=str.lower):
        root, entry = parts[name]
        out.write("\n" + "=" * 76 + "\n" + name + "\n")
        for field in ("Version", "Homepage", "License"):
            if entry.get(field):
                out.write("%s: %s\n" % (field, entry[field]))
        out.write("Used in Qt for: %s\n" % re.sub(r"\s+", " ", entry.get("QtUsage", "")))
        copyright = entry.get("Copyright", [])
        if isinstance(copyright, str):
            copyright = copyright.splitlines()
        copyright += texts(root, entry, "CopyrightFile", "CopyrightFiles")
        if copyright:
            out.write("\n" + "\n".join(line.strip() for line in copyright if line.strip()) + "\n")
        for licence in texts(root, entry, "LicenseFile", "LicenseFiles"):
            out.write("\n" + licence + "\n")
    for name, licence, copyright, text in static_parts(source, used):
        out.write("\n" + "=" * 76 + "\n" + name + "\nLicense: " + licence + "\n\n")
        out.write("\n".join(copyright) + "\n\n" + text + "\n")


if __name__ == "__main__":
    main()
