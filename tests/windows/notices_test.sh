#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The third-party notices beside the Windows program, against what the
# build of Qt compiled: every part that an attribution of Qt's source gives
# for a compiled or included file has its notice, also where the
# attribution names a single file (the Adobe Glyph List, FreeType's
# rasterizer); Qt's entry point, linked into the program, has its BSD
# notice; and the MinGW runtime's notices name no file of Debian's but the
# licence texts beside them, which are those texts.
#   notices_test.sh ZIP QT_DIR    (QT_DIR: the Qt for Windows that
#                                  scripts/windows.sh built and packed)
set -euo pipefail
zip=$(realpath "$1")
qt=$(realpath "$2")
work=$(mktemp -d /tmp/korvane-notices.XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../../scripts/shell_helpers.sh"

unzip -q -d "$work" "$zip"
stage=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
notices="$stage/THIRD-PARTY-NOTICES.txt"
[ -s "$qt/licenses/compiled-files.txt" ] || fail "$qt keeps no list of the files it compiled"

echo "-- every part that an attribution gives for a compiled file has its notice"
# From the compiled files to the attributions that cover them: an entry
# covers the files it lists (Files), or else its Path, a folder or a file.
/usr/bin/python3 - "$qt/licenses/attributions" "$qt/licenses/compiled-files.txt" "$notices" <<'EOF' ||
import json, os, sys
attributions, compiled, notices = sys.argv[1:4]
with open(compiled, encoding="utf-8") as listing:
    files = [line.rstrip("\n") for line in listing]
with open(notices, encoding="utf-8") as text:
    headings = set(text.read().split("\n"))
covered = set()
for root, _, names in os.walk(attributions):
    if "qt_attribution.json" not in names:
        continue
    folder = os.path.relpath(root, attributions)
    with open(os.path.join(root, "qt_attribution.json"), encoding="utf-8") as source:
        data = json.load(source, strict=False)
    for entry in data if isinstance(data, list) else [data]:
        listed = entry.get("Files")
        listed = listed.split() if isinstance(listed, str) else listed
        targets = [os.path.normpath(os.path.join(folder, name))
                   for name in (listed or [entry.get("Path", ".")])]
        if any(f == t or f.startswith(t + "/") for f in files for t in targets):
            covered.add(entry.get("Name", entry.get("Id")))
missing = sorted(name for name in covered if name not in headings)
for wanted in ("Adobe Glyph List For New Fonts", "Anti-aliasing rasterizer from FreeType 2"):
    if wanted not in covered:
        missing.append(wanted + " (not even found compiled)")
print("%d parts compiled, %d without a notice" % (len(covered), len(missing)))
sys.exit("no notice for: " + "; ".join(missing) if missing else 0)
EOF
    fail "parts of Qt without their notice"

echo "-- Qt's entry point, linked into the program, with its BSD licence"
entry_point=$(sed -n '/^Qt.s entry point (qtentrypoint_win.cpp, from libQt6EntryPoint.a/,/^=====/p' "$notices")
for wanted in "License: BSD-3-Clause" "Copyright (C) 2019 The Qt Company Ltd." \
    "Redistribution and use in source and binary forms"; do
    grep -qF "$wanted" <<<"$entry_point" || fail "the entry point's notice lacks $wanted"
done
! grep -qF "<owner>" <<<"$entry_point" || fail "the entry point's notice keeps a template line"

echo "-- the MinGW runtime's notices point to licence texts beside them"
! grep -n /usr/share/ "$notices" || fail "the notices name files of a Debian machine"
referenced=$(grep -o 'licenses\\common-licenses\\[A-Za-z0-9.+-]*\.txt' "$notices" | sort -u)
[ -n "$referenced" ] || fail "the runtime's notices name no licence text"
while read -r reference; do
    name=$(basename "${reference//\\//}" .txt)
    cmp -s "/usr/share/common-licenses/$name" "$stage/licenses/common-licenses/$name.txt" ||
        fail "$reference is not beside the program as Debian's $name"
done <<<"$referenced"
echo PASS
