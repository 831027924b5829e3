#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
"""Completes the tables of the installer that wixl made, with msitools'
msibuild, where wixl 0.101 can't:

- the major upgrade also replaces an installed build of the same version
  (wixl drops IncludeMaximum and ignores AllowSameVersionUpgrades): the
  upgrade row's maximum becomes inclusive. Its columns are all keys, which
  msibuild can't UPDATE, so the row is deleted and inserted anew;
- the File table carries the version of every executable and DLL that has
  a version resource (read with icoutils' wrestool), as Windows Installer
  wants for its file versioning rules, and such files lose their hash,
  which is for unversioned files only.

    windows_installer_tables.py MSI STAGE_DIR
"""
import os
import struct
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the sources
from windows_installer import identifier  # noqa: E402

UPGRADE_PROPERTY = "WIX_UPGRADE_DETECTED"
VERSION_MAX_INCLUSIVE = 0x200
FIXED_FILE_INFO = struct.pack("<I", 0xFEEF04BD)


def table(msi, name):
    """The rows of a table as dictionaries, from msiinfo's export."""
    lines = subprocess.run(["msiinfo", "export", msi, name], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:]]


def quoted(value):
    return "'%s'" % value.replace("'", "''")


def file_version(path):
    """The file version of a PE file's version resource, or None."""
    resource = subprocess.run(["wrestool", "-x", "--raw", "--type=16", path],
                              capture_output=True).stdout
    at = resource.find(FIXED_FILE_INFO)
    if at < 0:
        return None
    most, least = struct.unpack_from("<II", resource, at + 8)
    return "%d.%d.%d.%d" % (most >> 16, most & 0xFFFF, least >> 16, least & 0xFFFF)


def main():
    msi, stage = sys.argv[1:3]
    queries = []
    upgrades = [row for row in table(msi, "Upgrade") if row["ActionProperty"] == UPGRADE_PROPERTY]
    if len(upgrades) != 1:
        sys.exit("expected one upgrade row, found %d" % len(upgrades))
    row = upgrades[0]
    columns = [name for name in row if row[name] != "" and name != "Attributes"]
    queries.append("DELETE FROM `Upgrade` WHERE `ActionProperty` = %s" % quoted(UPGRADE_PROPERTY))
    queries.append("INSERT INTO `Upgrade` (%s, `Attributes`) VALUES (%s, %d)" % (
        ", ".join("`%s`" % name for name in columns),
        ", ".join(quoted(row[name]) for name in columns),
        int(row["Attributes"]) | VERSION_MAX_INCLUSIVE))
    for folder, _, files in sorted(os.walk(stage)):
        for name in sorted(files):
            if not name.lower().endswith((".exe", ".dll")):
                continue
            path = os.path.join(folder, name)
            version = file_version(path)
            if version is None:
                continue
            file_id = quoted(identifier("file", os.path.relpath(path, stage)))
            queries.append("UPDATE `File` SET `Version` = %s WHERE `File` = %s" % (
                quoted(version), file_id))
            queries.append("DELETE FROM `MsiFileHash` WHERE `File_` = %s" % file_id)
    for query in queries:
        subprocess.run(["msibuild", msi, "-q", query], check=True)


if __name__ == "__main__":
    main()
