#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Writes the template of the desktop's own texts: the desktop entry's Name,
# GenericName, Comment and Keywords, the AppStream metainfo's name, summary
# and descriptions, and the MIME type's comment. The XML files are read by
# the ITS rules that AppStream and shared-mime-info install for gettext, the
# same rules that msgfmt writes their translations by. The template carries
# no date, so that bringing the po files up to date changes them only where
# a text changed.
#   make_pot.sh SOURCE_DIR OUTPUT [ITS_DIR]
# ITS_DIR: where metainfo.its and shared-mime-info.its are
# (/usr/share/gettext/its unless given).
set -euo pipefail
source_dir=$1
output=$(realpath -m "$2")
its=${3:-/usr/share/gettext/its}
. "$source_dir/scripts/shell_helpers.sh"
command -v xgettext >/dev/null || fail "xgettext is missing (Debian's gettext)"
[ -f "$its/metainfo.its" ] || fail "no $its/metainfo.its (Debian's appstream installs it)"
[ -f "$its/shared-mime-info.its" ] ||
    fail "no $its/shared-mime-info.its (Debian's shared-mime-info installs it)"

cd "$source_dir"
id=org.example.KorvaneEditor
common=(--from-code=UTF-8 --add-location=file --add-comments=Translators:
    --package-name=korvane-editor "--copyright-holder=The Korvane editor developers"
    --msgid-bugs-address=editor@example.org)
xgettext "${common[@]}" -o "$output" -L Desktop "packaging/$id.desktop"
xgettext "${common[@]}" -j -o "$output" --its="$its/metainfo.its" "packaging/$id.metainfo.xml.in"
xgettext "${common[@]}" -j -o "$output" --its="$its/shared-mime-info.its" "packaging/$id.mime.xml"
sed -i '/^"POT-Creation-Date: /d' "$output"
