#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# What Windows reads from korvane-editor.exe without starting it: the
# manifest (Windows 10 and 11, no elevation, common controls 6, long paths,
# the DPI awareness that Qt asks for), the icon in the sizes that Explorer
# and the task bar use, and the version information with its company and
# copyright lines. Read with icoutils' wrestool from the zip's program.
# Beside it, the notices of the third-party code inside the DLLs.
#   resources_test.sh ZIP
set -euo pipefail
zip=$(realpath "$1")
work=$(mktemp -d /tmp/korvane-resources.XXXXXX)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../../scripts/shell_helpers.sh"

unzip -q -d "$work" "$zip" '*/korvane-editor.exe'
exe=$(find "$work" -name korvane-editor.exe)

wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest.xml"
xmllint --noout "$work/manifest.xml" || fail "the manifest is no well-formed XML"
manifest=$(xmllint --format "$work/manifest.xml")
for wanted in 'level="asInvoker"' 'uiAccess="false"' \
    'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' \
    '>PerMonitorV2</dpiAwareness>' '>true</longPathAware>' \
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
    grep -qF "$wanted" <<<"$manifest" || fail "the manifest lacks $wanted: $manifest"
done

wrestool -x --type=group_icon "$exe" >"$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) .*--bit-depth=32.*/\1/p' |
    sort -n | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 64 256 " ] || fail "the icon's 32-bit sizes are $sizes"

wrestool -x --raw --type=version "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' |
    tr -c '[:print:]' '\n' >"$work/version.txt"
for wanted in CompanyName "The Korvane editor developers" LegalCopyright \
    "Copyright (c) 2026 The Korvane editor developers, MIT License" ProductVersion; do
    grep -qF "$wanted" "$work/version.txt" || fail "the version information lacks $wanted"
done
unzip -q -d "$work" "$zip" '*/THIRD-PARTY-NOTICES.txt'
notices=$(find "$work" -name THIRD-PARTY-NOTICES.txt)
for wanted in "Data Compression Library (zlib)" LibPNG PCRE2 "Freetype 2" HarfBuzz-NG \
    "Unicode Character Database" "MinGW-w64 runtime (libstdc++-6.dll, libgcc_s_seh-1.dll)" \
    "GCC RUNTIME LIBRARY EXCEPTION" "MinGW-w64 runtime (libwinpthread-1.dll)" \
    "mingw-w64-libraries/winpthreads"; do
    grep -qiF "$wanted" "$notices" || fail "the third-party notices lack $wanted"
done
echo PASS
