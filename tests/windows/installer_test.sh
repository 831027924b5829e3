#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, in a private prefix and X session, as a
# Windows user meets it: a silent install of an older build and then of
# this one over it (a major upgrade: one installed copy), the files of the
# zip in Program Files\Korvane Editor, a Start-menu shortcut with the icon,
# an entry in Installed apps with name, version, publisher and icon, the
# program offered under Open with for .zs1 to .zs9 (no default taken, .zst
# untouched); the program started as Open with starts it, editing a state
# as the zip's program does; this version installed over itself; and a
# silent uninstall that leaves Program Files, the Start menu and the
# registry as they were. Skipped (exit code 77) where Wine is missing.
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

step "an older build, then this one over it: one installed copy"
mkdir -p "$work/older"
(cd "$work/older" && unzip -q "$zip")
stage=$(find "$work/older" -mindepth 1 -maxdepth 1 -type d)
(cd "$work/older" && /usr/bin/python3 "$source_dir/packaging/windows_installer.py" \
    "$source_dir/packaging/korvane-editor.wxs.in" "$(basename "$stage")" 0.9.0.0 0.90 \
    "$source_dir/resources/korvane.ico" >older.wxs && wixl -a x64 -o older.msi older.wxs) ||
    fail "the older build's installer was not made"
snapshot before
msiexec /i "$(windows_path "$work/older/older.msi")" /qn || fail "the older build did not install"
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
for wanted in "DisplayVersion    REG_SZ    1.0.0.0" \
    "Publisher    REG_SZ    The Korvane editor developers"; do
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

step "the uninstall leaves Program Files, the Start menu and the registry as they were"
msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x failed: $(cat "$work/msiexec.log")"
snapshot after
diff "$work/before.files" "$work/after.files" || fail "the uninstall left files behind"
diff "$work/before.registry" "$work/after.registry" || fail "the uninstall left the registry changed"
echo PASS
