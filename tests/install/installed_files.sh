# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the install and package tests: what an install of the editor
# holds, and the checks of its files that both make.

KORVANE_ID=org.example.KorvaneEditor
KORVANE_ICON_SIZES="16 24 32 48 64 128 256"
KORVANE_MIME_TYPE=application/x-zsnes-save-state
# The languages that the program speaks besides English, as the build
# lists them (ui/CMakeLists.txt), handed over by CTest.
: "${KORVANE_LANGUAGES:?the languages of the build, such as: de fr}"

# korvane_installed_files BINDIR: the files below the prefix, sorted.
korvane_installed_files() {
    {
        echo "$1/korvane-editor"
        echo "share/applications/$KORVANE_ID.desktop"
        echo "share/doc/korvane-editor/changelog.gz"
        echo "share/doc/korvane-editor/copyright"
        local size
        for size in $KORVANE_ICON_SIZES; do
            echo "share/icons/hicolor/${size}x$size/apps/$KORVANE_ID.png"
        done
        echo "share/icons/hicolor/scalable/apps/$KORVANE_ID.svg"
        echo "share/man/man1/korvane-editor.1.gz"
        local language
        for language in $KORVANE_LANGUAGES; do
            echo "share/korvane-editor/translations/korvane-editor_$language.qm"
        done
        echo "share/metainfo/$KORVANE_ID.metainfo.xml"
        echo "share/mime/packages/$KORVANE_ID.xml"
    } | sort
}

# korvane_check_installed_files PREFIX BINDIR VERSION [TRY_EXEC EXEC]:
# prints what is wrong and fails on the first problem. TRY_EXEC and EXEC
# are the program as the desktop entry names it: korvane-editor unless
# given.
korvane_check_installed_files() {
    local prefix=$1 version=$3 try_exec=${4:-korvane-editor} exec=${5:-korvane-editor}
    local entry="$prefix/share/applications/$KORVANE_ID.desktop"
    local metainfo="$prefix/share/metainfo/$KORVANE_ID.metainfo.xml"
    local problem=
    desktop-file-validate "$entry" || problem="the desktop entry does not validate"
    # The installed program finds its translations under the prefix.
    local help
    help=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 \
        "$prefix/$2/korvane-editor" --help 2>&1) || problem="--help failed: $help"
    grep -q '^Bearbeitet die Bohnen' <<<"$help" || problem="--help is not German: $help"
    local key
    for key in "Exec=$exec %f" "TryExec=$try_exec" StartupNotify=true \
        StartupWMClass=korvane-editor "Icon=$KORVANE_ID" \
        "MimeType=$KORVANE_MIME_TYPE;"; do
        grep -qx "$key" "$entry" || problem="$key is not in the desktop entry"
    done
    # What menus, software centres and file managers show of the program,
    # in each of its languages: translated, and not the English text.
    local language english translated
    for language in $KORVANE_LANGUAGES; do
        for key in Name GenericName Comment Keywords; do
            english=$(sed -n "s/^$key=//p" "$entry")
            translated=$(sed -n "s/^$key\[$language\]=//p" "$entry")
            [ -n "$translated" ] && [ "$translated" != "$english" ] ||
                problem="the desktop entry's $key is not translated into $language"
        done
        # A list, each item closed by a semicolon, which the validator
        # doesn't check in translations.
        [[ "$translated" == *';' ]] || problem="Keywords[$language] does not end with ';'"
    done
    korvane_check_xml_translations "$metainfo" "$prefix/share/mime/packages/$KORVANE_ID.xml" \
        >"$prefix.translations" 2>&1 || problem=$(cat "$prefix.translations")
    grep -q "<mediatype>$KORVANE_MIME_TYPE</mediatype>" "$metainfo" ||
        problem="the metainfo names no media type"
    grep -q "<mime-type type=\"$KORVANE_MIME_TYPE\">" "$prefix/share/mime/packages/$KORVANE_ID.xml" ||
        problem="the MIME package does not define $KORVANE_MIME_TYPE"
    # Pedantic, but for the upper-case letters of the reverse-DNS id.
    appstreamcli validate --pedantic --no-net "$metainfo" >"$prefix.appstream" 2>&1 ||
        problem="metainfo: $(cat "$prefix.appstream")"
    local hint
    hint=$(grep -E '^[EWIP]: ' "$prefix.appstream" | grep -v 'cid-contains-uppercase-letter' || true)
    [ -z "$hint" ] || problem="metainfo hints: $hint"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        problem="the metainfo's release is not the project's version"
    sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -q '<description>' ||
        problem="the release has no description"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || problem="no MIT licence"

    # A PNG's width and height stand big-endian at bytes 16 to 23, its
    # colour type at byte 25: 6 is colour with an alpha channel.
    local size png
    for size in $KORVANE_ICON_SIZES; do
        png="$prefix/share/icons/hicolor/${size}x$size/apps/$KORVANE_ID.png"
        read -r width height colour < <(od -An -tu1 -j 16 -N 10 "$png" | awk '{
            print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8, $10}')
        [ "$width" = "$size" ] && [ "$height" = "$size" ] || problem="$png is ${width}x$height"
        [ "$colour" = 6 ] || problem="$png has no alpha channel (colour type $colour)"
    done
    grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/$KORVANE_ID.svg" ||
        problem="the scalable icon is no SVG"

    local doc="$prefix/share/doc/korvane-editor"
    head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        problem="the copyright file is not machine-readable"
    grep -q '^License: Expat' "$doc/copyright" || problem="the copyright file names no MIT licence"
    zcat "$doc/changelog.gz" | head -n 1 | grep -q "^korvane-editor ($version)" ||
        problem="the changelog does not start with version $version"
    zcat "$prefix/share/man/man1/korvane-editor.1.gz" | grep -q '^\.TH KORVANE-EDITOR 1' ||
        problem="the manual page"
    [ -z "$problem" ] || { echo "$problem" >&2; return 1; }
}

# korvane_check_xml_translations METAINFO MIME_PACKAGE: prints each text of
# the metainfo (name, summary, every paragraph of the descriptions) and of
# the MIME type (its comment) that a language of KORVANE_LANGUAGES lacks or
# has left in English, and fails if there is one.
korvane_check_xml_translations() {
    # shellcheck disable=SC2086 # the languages, one argument each
    /usr/bin/python3 - "$1" "$2" $KORVANE_LANGUAGES <<'PY'
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
MIME = "{http://www.freedesktop.org/standards/shared-mime-info}"
metainfo, mime, *languages = sys.argv[1:]
component = ET.parse(metainfo).getroot()
mime_type = ET.parse(mime).getroot().find(MIME + "mime-type")
places = [(component, "name"), (component, "summary"), (component.find("description"), "p"),
          (component.find("releases/release/description"), "p"), (mime_type, MIME + "comment")]
problems = []
for parent, tag in places:
    if parent is None:
        problems.append(f"no parent of <{tag}>")
        continue
    where = f"<{tag.split('}')[-1]}> of <{parent.tag.split('}')[-1]}>"

    def texts(language):
        return [" ".join("".join(e.itertext()).split())
                for e in parent.findall(tag) if e.get(LANG) == language]
    english = texts(None)
    if not english:
        problems.append(f"no English {where}")
    for language in languages:
        translated = texts(language)
        if len(translated) != len(english) or set(translated) & set(english):
            problems.append(f"{where} in {language}: {translated}")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
PY
}
