#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The po files of the desktop's own texts (desktop entry, metainfo, MIME
# type) are what the sources need: one for each language that the program
# speaks and for no other, each with every text of the sources translated,
# none fuzzy, none left as the English, none that the sources no longer
# have, and msgfmt's checks passing.
#   desktop_translations_test.sh SOURCE_DIR ITS_DIR LANGUAGE...
set -euo pipefail
source_dir=$(realpath "$1")
its=$2
shift 2
. "$source_dir/scripts/shell_helpers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$source_dir/po/make_pot.sh" "$source_dir" "$work/template.pot" "$its"

present=$(cd "$source_dir/po" && find . -maxdepth 1 -name '*.po' | sed 's|^\./||; s|\.po$||' | sort)
expected=$(printf '%s\n' "$@" | sort)
[ "$present" = "$expected" ] ||
    fail "po/ has $(tr '\n' ' ' <<<"$present"), the program speaks $(tr '\n' ' ' <<<"$expected")"

problems=()
for language in "$@"; do
    po=$source_dir/po/$language.po
    msgfmt --check --output-file=/dev/null "$po" 2>"$work/check" ||
        problems+=("$language.po: $(cat "$work/check")")
    grep -qx "\"Language: $language\\\\n\"" "$po" || problems+=("$language.po names another language")
    # Without fuzzy matching a changed text shows as new and untranslated,
    # and its old translation as obsolete.
    msgmerge --quiet --no-fuzzy-matching --output-file="$work/$language.po" "$po" "$work/template.pot"
    for kind in untranslated only-fuzzy only-obsolete; do
        msgattrib "--$kind" --no-wrap "$work/$language.po" | grep '^#\?~\? \?msgid ' |
            grep -v '^msgid ""$' >"$work/found" || true
        [ ! -s "$work/found" ] || problems+=("$language.po, ${kind#only-}: $(cat "$work/found")")
    done
    # shellcheck disable=SC2016 # expanded by the shell that msgexec starts
    msgexec --input="$work/$language.po" sh -c '[ "$(cat)" != "$MSGEXEC_MSGID" ] ||
        printf "%s\n" "$MSGEXEC_MSGID"' >"$work/english"
    [ ! -s "$work/english" ] || problems+=("$language.po, left in English: $(cat "$work/english")")
done
[ "${#problems[@]}" = 0 ] || fail "$(printf '%s\n' "${problems[@]}")"
echo "po/: $# languages, $(($(grep -c '^msgid ' "$work/template.pot") - 1)) texts each, all translated"
