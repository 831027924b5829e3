#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Every text that the sources mark for translation is in each language's
# .ts file, translated: lupdate over the sources, into copies of the .ts
# files, finds nothing new and leaves nothing unfinished. In a clone the
# sources are the files that git tracks, so that a file left beside them
# (a draft, a copy) changes nothing. English's own file holds only the
# texts with plural forms (lupdate -pluralonly).
#   translations_test.sh SOURCE_DIR LUPDATE
set -euo pipefail
. "$1/scripts/shell_helpers.sh"
source_dir=$(realpath "$1") lupdate=$2
work=$(mktemp -d /tmp/korvane-ts.XXXXXX)
trap 'rm -rf "$work"' EXIT
sources=("$source_dir/ui")
if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
    mapfile -t sources < <(git -C "$source_dir" ls-files --cached -- \
        'ui/*.cpp' 'ui/*.h' 'ui/*.c' 'ui/*.ui' 'ui/*.qml' 'ui/*.js' | sed "s|^|$source_dir/|")
    [ "${#sources[@]}" -gt 0 ] || fail "git tracks no sources in $source_dir/ui"
fi
for ts in "$source_dir"/ui/translations/*.ts; do
    cp "$ts" "$work/"
    copy="$work/$(basename "$ts")"
    only=()
    [[ $ts != *_en.ts ]] || only=(-pluralonly)
    "$lupdate" -silent "${only[@]}" -no-obsolete -locations none -I "$source_dir/ui" \
        "${sources[@]}" -ts "$copy" ||
        fail "lupdate failed on $ts"
    ! grep -n 'type="unfinished"' "$copy" || fail "$(basename "$ts"): texts left untranslated"
    cmp -s "$ts" "$copy" || {
        diff -u "$ts" "$copy" || true
        fail "$(basename "$ts") is not what lupdate makes of the sources: run the update_translations target"
    }
done
echo PASS
