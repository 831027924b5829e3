#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Builds the core, its tests and the executable's version resource for
# Windows (the windows-core-tests preset, which builds GoogleTest from the
# sources that Debian's libgtest-dev ships), reads the project's version back from
# the compiled resource, and runs the tests under Wine, against the Windows
# file code. Run as root, where Wine lets every file be written, the
# read-only case runs once more as an ordinary user. Without the cross
# compiler or Wine it says so and is skipped (exit code 77).
#   wine_core_tests.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
source_dir=$(realpath "$1")
work=$(realpath -m "$2")
version=$3
. "$source_dir/scripts/shell_helpers.sh"

toolchain="$source_dir/cmake/mingw-w64-x86_64.cmake"
cxx=$(toolchain_setting "$toolchain" CMAKE_CXX_COMPILER)
command -v "$cxx" >/dev/null 2>&1 || skip "no MinGW cross compiler ($cxx)"
gtest_source=/usr/src/googletest
[ -f "$gtest_source/CMakeLists.txt" ] || skip "no GoogleTest sources in $gtest_source"
mkdir -p "$work"

# The archives that the core must refuse, named as Wine sees them (its
# drive Z: is the root of the file system).
bash "$source_dir/tests/archives/make_archives.sh" "$work/archives"
(cd "$source_dir" && cmake --preset windows-core-tests -B "$work/build" \
    -DKORVANE_TEST_ARCHIVES="Z:$work/archives") \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --target core_tests korvane_windows_resources
tests_exe="$work/build/tests/core_tests.exe"

# The project's version reaches the compiled resource.
IFS=. read -r major minor patch revision <<<"$version"
resource=$(find "$work/build" -name 'korvane-editor.rc.*' \( -name '*.res' -o -name '*.obj' -o -name '*.o' \) | head -n 1)
[ -n "$resource" ] || fail "no compiled resource"
decompiled=$("$(toolchain_setting "$toolchain" CMAKE_RC_COMPILER)" -J coff -O rc -i "$resource")
numbers="$major, $minor, $patch, $revision"
text="$major.$minor$revision"
for expected in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" "VALUE \"FileVersion\", \"$text\"" \
    "VALUE \"ProductVersion\", \"$text\"" 'RT_GROUP_ICON'; do
    grep -qF "$expected" <<<"$decompiled" || fail "'$expected' is not in the resource:
$decompiled"
done

. "$source_dir/tests/windows/wine.sh"
korvane_need_wine

# Wine in a prefix of its own, on no display, making no menu entries and
# fetching no Mono or Gecko: it touches nothing of the user's.
# wine_env: NAME=VALUE for the program beside these, such as a locale.
wine_env=()
run_wine() {  # PREFIX_DIR ARGUMENTS...
    local prefix=$1 status=0
    shift
    local tmpdir=()
    [ -z "$korvane_wine_tmpdir" ] || tmpdir=(TMPDIR="$prefix/tmp")
    env -i PATH=/usr/bin:/bin HOME="$prefix/home" WINEPREFIX="$prefix/wine" WINEDEBUG=-all \
        WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d" LANG=C.UTF-8 \
        XDG_CACHE_HOME="$prefix/home/.cache" XDG_CONFIG_HOME="$prefix/home/.config" \
        XDG_DATA_HOME="$prefix/home/.local/share" ${tmpdir[@]+"${tmpdir[@]}"} \
        ${wine_env[@]+"${wine_env[@]}"} "$wine" "$@" || status=$?
    # The prefix's server outlives the program by a few seconds; -w waits
    # for it, in the same environment.
    env -i PATH=/usr/bin:/bin WINEPREFIX="$prefix/wine" ${tmpdir[@]+"${tmpdir[@]}"} "$wineserver" -w
    return "$status"
}
prefix="$work/wine-$(id -u)"
mkdir -p "$prefix/home" "$prefix/tmp"
run_wine "$prefix" "$tests_exe" --gtest_brief=1

# The system's reasons in other languages, each made into a locale of the
# test's own, with the words of Wine's reason for a file held by another
# program there: Catalan, and Japanese, whose reason ends in an ideographic
# full stop.
mkdir -p "$work/locales"
for language in "ca_ES:violació de compartició" "ja_JP:共有違反"; do
    locale=${language%%:*}
    localedef -c -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" || true
    wine_env=(LANG="$locale.UTF-8" LOCPATH="$work/locales" KORVANE_EXPECTED_REASON="${language#*:}")
    run_wine "$prefix" "$tests_exe" --gtest_filter=OsFileTest.TheSystemsReasonIsUtf8InTheUsersLanguage |
        tee "$work/$locale.log"
    wine_env=()
    grep -q '^\[       OK \] OsFileTest.TheSystemsReasonIsUtf8InTheUsersLanguage' "$work/$locale.log" ||
        fail "the system's reason in $locale"
done

if [ "$(id -u)" -eq 0 ]; then
    if ! id nobody >/dev/null 2>&1; then
        echo "no user nobody: the read-only case ran as root, where it skips"
        exit 0
    fi
    # The user nobody needs a Wine prefix and a copy of the tests it owns.
    unprivileged=$(mktemp -d /tmp/korvane-wine.XXXXXX)
    as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    trap 'korvane_remove_wine_prefix "$unprivileged" "$unprivileged/wine" "${as_nobody[@]}" \
        env TMPDIR="$unprivileged/tmp"' EXIT
    mkdir -p "$unprivileged/home" "$unprivileged/tmp"
    cp "$tests_exe" "$unprivileged/"
    chown -R nobody "$unprivileged"
    "${as_nobody[@]}" bash -c "wine='$wine' wineserver='$wineserver'
        korvane_wine_tmpdir='$korvane_wine_tmpdir'
        $(declare -f run_wine)
        run_wine '$unprivileged' '$unprivileged/core_tests.exe' \
            --gtest_filter=OsFileTest.ReadOnlyFileLoadsButIsNotWritten" | tee "$unprivileged/log"
    grep -q '^\[       OK \] OsFileTest.ReadOnlyFileLoadsButIsNotWritten' "$unprivileged/log" ||
        fail "the read-only case did not run as an ordinary user"
fi
