#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""Writes the WiX source of the Windows installer from its template and the
folder that the zip is made of, so that the two hold the same files. Its
files are named relative to the current folder, where wixl must then run.
Standard library only.

    windows_installer.py TEMPLATE STAGE_DIR VERSION VERSION_TEXT ICON > korvane-editor.wxs
"""
import os
import re
import sys
import uuid
from xml.sax.saxutils import quoteattr

# Component GUIDs are made from the file's place in the program folder, so
# that every build and version gives a file the same one, as Windows
# Installer wants for a file that stays where it is.
NAMESPACE = uuid.UUID("0d5b8c4e-2f61-4a3b-9c7d-8e1f2a3b4c5d")
STATE_NAMES = [".zs%d" % n for n in range(1, 10)]


def identifier(kind, relative):
    """A WiX identifier for a file or folder: letters, digits, dots and
    underscores, at most 72 characters, unique by a hash of the path."""
    base = re.sub(r"[^A-Za-z0-9_.]", "_", relative)[-40:]
    return "%s_%s_%s" % (kind, uuid.uuid5(NAMESPACE, relative).hex[:12], base)


def folder_xml(stage, relative, indent, references):
    lines = []
    here = os.path.join(stage, relative)
    for name in sorted(os.listdir(here)):
        path = os.path.join(relative, name) if relative else name
        full = os.path.join(stage, path)
        if os.path.isdir(full):
            lines.append("%s<Directory Id=%s Name=%s>" % (indent, quoteattr(identifier("dir", path)),
                                                         quoteattr(name)))
            lines += folder_xml(stage, path, indent + "  ", references)
            lines.append("%s</Directory>" % indent)
        else:
            component = identifier("cmp", path)
            guid = str(uuid.uuid5(NAMESPACE, path.replace(os.sep, "\\").lower())).upper()
            lines.append("%s<Component Id=%s Guid=%s Win64=\"yes\">" % (
                indent, quoteattr(component), quoteattr(guid)))
            lines.append("%s  <File Id=%s Name=%s Source=%s KeyPath=\"yes\"/>" % (
                indent, quoteattr(identifier("file", path)), quoteattr(name),
                quoteattr(os.path.relpath(full))))
            lines.append("%s</Component>" % indent)
            references.append(component)
    return lines


def main():
    template, stage, version, version_text, icon = sys.argv[1:6]
    with open(template, encoding="utf-8") as source:
        text = source.read()
    references = []
    files = folder_xml(stage, "", " " * 10, references)
    open_with = [
        "<RegistryValue Root=\"HKLM\" Key=\"Software\\Classes\\%s\\OpenWithProgids\" "
        "Name=\"KorvaneEditor.SaveState\" Type=\"string\" Value=\"\"/>" % name
        for name in STATE_NAMES
    ] + [
        "<RegistryValue Root=\"HKLM\" "
        "Key=\"Software\\Classes\\Applications\\korvane-editor.exe\\SupportedTypes\" "
        "Name=\"%s\" Type=\"string\" Value=\"\"/>" % name
        for name in STATE_NAMES
    ]
    replacements = {
        "          <!-- FILES -->": "\n".join(files),
        "      <!-- FILE_REFERENCES -->": "\n".join(
            "      <ComponentRef Id=%s/>" % quoteattr(c) for c in references),
        "        <!-- OPEN_WITH -->": "\n".join("        " + line for line in open_with),
        "@VERSION@": version,
        "@VERSION_TEXT@": version_text,
        "@ICON@": os.path.relpath(icon),
    }
    for placeholder, value in replacements.items():
        if placeholder not in text:
            sys.exit("the template lacks " + placeholder)
        text = text.replace(placeholder, value)
    sys.stdout.write(text)


if __name__ == "__main__":
    main()
