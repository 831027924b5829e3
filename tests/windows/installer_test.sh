#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, in a private prefix and X session, as a
# Windows user meets it: a per-user install refused; a silent install of an
# older build and then of this one over it (a major upgrade: one installed
# copy), the files of the zip in Program Files\Korvane Editor, with the
# versions of their version resources in the File table, a Start-menu
# shortcut with the icon, an entry in Installed apps with name, version,
# publisher, icon, links, comment and install folder, the program offered
# under Open with for .zs1 to .zs9 (no default taken, .zst untouched); the
# program started as Open with starts it, editing a state as the zip's
# program does; this version installed over itself; another build of this
# version replacing it; and a silent uninstall that leaves Program Files,
# the Start menu and the registry as they were. Skipped (exit code 77)
# where Wine is missing.
#   installer_test.sh MSI ZIP SOURCE_DIR
set -euo pipefail
msi=$(realpath "$1")
zip=$(realpath "$2")
source_dir=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine.sh"
korvane_need_wine

korvane_start_wine_session korvane-wine-installer

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
msiexec() { "$wine" msiexec "$@" >>"$work/msiexec.log" 2>&1; }
reg_query() { "$wine" reg query "$@" 2>/dev/null | tr -d '\r'; }
program_files="$WINEPREFIX/drive_c/Program Files/Korvane Editor"
name="Korvane - Quellmark Save State Editor"

# What an install may change and an uninstall must restore: the files of
# Program Files and of both Start menus, and the software part of the
# registry (HKLM\Software, HKCU\Software) as Wine keeps it on disk once its
# server has ended, without the keys' write times. Left out: the hardware
# that Wine finds anew at each start (its network cards), and the empty
# folders of Windows Installer's own book-keeping, which Wine makes at its
# first install and which Windows always has.
snapshot() {  # NAME
    "$wineserver" -w
    (cd "$WINEPREFIX/drive_c" && find "Program Files" "ProgramData/Microsoft/Windows/Start Menu" \
        users/*/AppData/Roaming/Microsoft/Windows/"Start Menu" | sort) >"$work/$1.files"
    for hive in system.reg user.reg; do
        awk '
            function flush() {
                if (key ~ /^\[Software\\\\/ && key !~ /NetworkCards\]/ &&
                    !(values == "" && key ~ /\\\\Installer(\\\\|\])/)) print key values
            }
            /^\[/ { flush(); key = $0; sub(/\] [0-9]+$/, "]", key); values = ""; next }
            /^#time=/ || /^$/ { next }
            key != "" { values = values "\n" $0 }
            END { flush() }' "$WINEPREFIX/$hive"
    done >"$work/$1.registry"
}
uninstall_entries() {
    reg_query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
        grep -c "DisplayName    REG_SZ    $name\$" || true
}

# build_installer NAME VERSION VERSION_TEXT: another build's installer of
# the zip's files, $work/builds/NAME.msi, made as scripts/windows.sh makes
# its own, with a product code of its own.
mkdir -p "$work/builds"
(cd "$work/builds" && unzip -q "$zip")
stage=$(find "$work/builds" -mindepth 1 -maxdepth 1 -type d)
build_installer() {
    (cd "$work/builds" && /usr/bin/python3 "$source_dir/packaging/windows_installer.py" \
        "$source_dir/packaging/korvane-editor.wxs.in" "$(basename "$stage")" "$2" "$3" \
        "$source_dir/resources/korvane.ico" >"$1.wxs" && wixl -a x64 -o "$1.msi" "$1.wxs" &&
        /usr/bin/python3 "$source_dir/packaging/windows_installer_tables.py" "$1.msi" \
            "$(basename "$stage")") || fail "the installer $1 was not made"
}
msi_property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
version=$(msi_property "$msi" ProductVersion)

step "the File table: the version of every file that has a version resource"
qt_version=$(unzip -p "$zip" '*/licenses/Qt/README.txt' | sed -n 's/.* are Qt \([0-9.]*\)[+~-].*/\1/p')
[ -n "$qt_version" ] || fail "the Qt licence note names no Qt version"
while IFS=$'\t' read -r file_name file_version; do
    file_name=${file_name#*|}  # the long name, after the short one
    case "$file_name" in
        korvane-editor.exe) wanted=$version ;;
        Qt6*.dll | q*.dll) wanted=$qt_version.0 ;;
        *.txt) wanted= ;;
        *) continue ;;  # the MinGW runtime: whatever its DLLs hold
    esac
    [ "$file_version" = "$wanted" ] || fail "$file_name has the version '$file_version', not '$wanted'"
done < <(msiinfo export "$msi" File | tr -d '\r' | tail -n +4 | cut -f3,5)

step "a per-user install is refused by its launch condition, and nothing installed"
snapshot before
# Refused as Windows Installer refuses a failed launch condition: 1603, a
# fatal error, which the exit status holds as 67. Wine's log leaves out the
# condition's message, which the table holds.
status=0
"$wine" msiexec /i "$(windows_path "$msi")" ALLUSERS=2 MSIINSTALLPERUSER=1 /qn \
    /l*v "$(windows_path "$work/per-user.log")" >>"$work/msiexec.log" 2>&1 || status=$?
[ "$status" = $((1603 % 256)) ] || fail "a per-user install was not refused (status $status)"
per_user_log=$(tr -d '\0\r' <"$work/per-user.log")
{ grep -q 'Action start .*: LaunchConditions\.' <<<"$per_user_log" &&
    ! grep -q 'Action start .*: CostInitialize\.' <<<"$per_user_log"; } ||
    fail "the install did not stop at its launch conditions: $per_user_log"
msiinfo export "$msi" LaunchCondition | grep -q 'MSIINSTALLPERUSER <> 1.*installs for all users' ||
    fail "no launch condition that says why"
[ "$(uninstall_entries)" = 0 ] || fail "the refused per-user install left an entry"

step "an older build, then this one over it: one installed copy"
build_installer older 0.9.0.0 0.90
msiexec /i "$(windows_path "$work/builds/older.msi")" /qn || fail "the older build did not install"
[ "$(uninstall_entries)" = 1 ] || fail "the older build has no entry in Installed apps"
msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i failed: $(cat "$work/msiexec.log")"
[ "$(uninstall_entries)" = 1 ] || fail "$(uninstall_entries) entries after the upgrade"

step "the zip's files in Program Files, a Start-menu shortcut, and the entry in Installed apps"
(cd "$stage" && find . -type f | sort) >"$work/zip.list"
(cd "$program_files" && find . -type f | sort) >"$work/installed.list"
diff "$work/zip.list" "$work/installed.list" || fail "the installed files differ from the zip's"
while read -r file; do
    cmp -s "$stage/$file" "$program_files/$file" || fail "$file differs from the zip's"
done <"$work/zip.list"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/*' -name "$name.lnk" | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut"
grep -aq 'Korvane Editor\\korvane-editor.exe' "$shortcut" || fail "the shortcut has another target"
tr -d '\0' <"$shortcut" | grep -aq 'korvane\.ico' || fail "the shortcut has not the program's icon"
entry=$(reg_query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
    grep -B 30 -A 30 "DisplayName    REG_SZ    $name\$")
for wanted in "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The Korvane editor developers" \
    "URLInfoAbout    REG_SZ    https://www.example.org/" \
    "HelpLink    REG_SZ    https://www.example.org/" \
    "Comments    REG_SZ    Edits the Beans and the hit points of a save state" \
    "InstallLocation    REG_SZ    C:\\Program Files\\Korvane Editor\\"; do
    grep -qF "$wanted" <<<"$entry" || fail "the uninstall entry lacks $wanted: $entry"
done
reg_query 'HKLM\Software\Classes\Installer\Products' /s | grep -q 'ProductIcon.*korvane.ico' ||
    fail "no icon for the entry in Installed apps"

step "Open with for .zs1 to .zs9, taking no default and leaving .zst alone"
for n in 1 2 3 4 5 6 7 8 9; do
    reg_query "HKLM\\Software\\Classes\\.zs$n\\OpenWithProgids" | grep -q KorvaneEditor.SaveState ||
        fail ".zs$n does not offer the editor"
    default=$(reg_query "HKLM\\Software\\Classes\\.zs$n" /ve | sed -n 's/.*REG_SZ *//p')
    [ -z "$default" ] || [ "$default" = "(value not set)" ] ||
        fail ".zs$n was given a default program: $default"
done
! reg_query 'HKLM\Software\Classes\.zst' /s | grep -qi korvane || fail ".zst was touched"
command=$(reg_query 'HKLM\Software\Classes\KorvaneEditor.SaveState\shell\open\command' /ve |
    sed -n 's/.*REG_SZ    //p')
[ "$command" = '"C:\Program Files\Korvane Editor\korvane-editor.exe" "%1"' ] ||
    fail "the Open with command is $command"

step "the installed program, started as Open with starts it, edits a state in place"
state="$work/saves/state.zs1"
mkdir -p "$work/saves"
make_save_state "$state"
cp "$state" "$work/original"
# The registered command, with the state's name for %1.
installed=$(sed -n 's/^"\([^"]*\)" "%1"$/\1/p' <<<"$command")
run_installed() { cd "$program_files" && exec "$wine" "$installed" "$@"; }
start_editor run_installed "$(windows_path "$state")"
sleep 1
type_the_fields
menu s
check_the_saved_fields "$state" "$work/original"
keys alt+F4
wait_for process_ended "$editor_pid" || fail "the editor did not end when its window closed"

step "this version installed over itself: still one copy"
msiexec /i "$(windows_path "$msi")" /qn || fail "installing over itself failed"
[ "$(uninstall_entries)" = 1 ] || fail "$(uninstall_entries) entries after installing over itself"

step "another build of this version replaces it: one copy, the new build's"
build_installer rebuilt "$version" "$(basename "$stage" | cut -d- -f3)"
rebuilt_code=$(msi_property "$work/builds/rebuilt.msi" ProductCode)
[ "$rebuilt_code" != "$(msi_property "$msi" ProductCode)" ] || fail "the rebuild kept the product code"
msiexec /i "$(windows_path "$work/builds/rebuilt.msi")" /qn || fail "the rebuild did not install"
[ "$(uninstall_entries)" = 1 ] || fail "$(uninstall_entries) entries after a rebuild of $version"
reg_query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$rebuilt_code" >/dev/null ||
    fail "the rebuild is not the installed copy"

step "the uninstall leaves Program Files, the Start menu and the registry as they were"
msiexec /x "$(windows_path "$work/builds/rebuilt.msi")" /qn ||
    fail "msiexec /x failed: $(cat "$work/msiexec.log")"
snapshot after
diff "$work/before.files" "$work/after.files" || fail "the uninstall left files behind"
diff "$work/before.registry" "$work/after.registry" || fail "the uninstall left the registry changed"
echo PASS
