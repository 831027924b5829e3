#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Every text that the sources mark for translation is in each language's
# .ts file, translated: lupdate over the sources, into copies of the .ts
# files, finds nothing new and leaves nothing unfinished.
#   translations_test.sh SOURCE_DIR LUPDATE
set -euo pipefail
. "$1/scripts/shell_helpers.sh"
source_dir=$1 lupdate=$2
work=$(mktemp -d /tmp/korvane-ts.XXXXXX)
trap 'rm -rf "$work"' EXIT
for ts in "$source_dir"/ui/translations/*.ts; do
    cp "$ts" "$work/"
    copy="$work/$(basename "$ts")"
    "$lupdate" -silent -no-obsolete -locations none "$source_dir/ui" -ts "$copy" ||
        fail "lupdate failed on $ts"
    ! grep -n 'type="unfinished"' "$copy" || fail "$(basename "$ts"): texts left untranslated"
    cmp -s "$ts" "$copy" || {
        diff -u "$ts" "$copy" || true
        fail "$(basename "$ts") is not what lupdate makes of the sources: run the update_translations target"
    }
done
echo PASS
