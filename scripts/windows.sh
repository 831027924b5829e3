#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Builds the editor for Windows from Debian's packages alone, packages it as
# a zip, and runs its Windows tests under Wine. Installs what it needs first.
#
# Qt for Windows is built once per machine from Debian's own Qt source (the
# version of the installed Qt, which provides the host tools), with Debian's
# MinGW-w64 compilers, into a cache outside the clone:
# $XDG_CACHE_HOME/korvane-editor (~/.cache/korvane-editor), or KORVANE_CACHE.
# The cache is keyed on the Qt source version, the compiler and the flags;
# later runs reuse it.
#   scripts/windows.sh [--no-tests]    writes build-windows/korvane-editor-VERSION-windows-x86_64.zip
#                                      and the installer beside it, .msi
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/shell_helpers.sh
. scripts/windows_release.sh
# shellcheck disable=SC2086
korvane_ensure_packages $KORVANE_BUILD_PACKAGES $KORVANE_WINDOWS_PACKAGES
run_tests=yes
[ "${1:-}" = --no-tests ] && run_tests=

# The compilers, for Qt and the program alike, are the toolchain file's.
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
cxx=$(toolchain_setting "$toolchain" CMAKE_CXX_COMPILER)
target=${cxx%%-g++*}
jobs=${KORVANE_JOBS:-$(nproc)}
qt_source_package=qt6-base
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)

# A lean Qt: Core, Gui, Widgets, the Windows platform plugin and the Windows
# style, with its own zlib, libpng, PCRE, FreeType and HarfBuzz. Debian's
# source lacks the Wintab headers (no tablet events) and its cross patch
# turns androiddeployqt on; Qt 6.4's Windows plugin needs DirectWrite 3 off
# once Direct2D is off.
qt_options=(-release -shared -opensource -confirm-license -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-zstd -no-libjpeg -qt-zlib -qt-libpng -qt-pcre -qt-freetype
    -qt-harfbuzz -qt-doubleconversion -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-testlib -no-feature-vulkan
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-tabletevent
    -no-feature-androiddeployqt)
# Qt 6.8's Windows font code is complete only with Direct2D and DirectWrite
# both on: with Direct2D off, the font database declares its loader of
# in-memory fonts (which needs DirectWrite alone) but never defines it
# (that needs Direct2D too), and fails to compile ("invalid application of
# 'sizeof' to incomplete type 'QCustomFontFileLoader'"); with DirectWrite
# off as well, its GDI font database no longer compiles. So from 6.5 on
# Direct2D stays on (Debian's MinGW-w64 has its headers and library), and
# only Direct2D 1.1 goes, which is what the Direct2D platform plugin needs:
# that plugin is left unbuilt. DirectWrite 3 stays off, so the Windows
# plugin keeps the GDI font database, as with Qt 6.4.
if dpkg --compare-versions "$qt_version" ge 6.5~; then
    for option in "${!qt_options[@]}"; do
        [ "${qt_options[option]}" != -no-feature-direct2d ] || unset 'qt_options[option]'
    done
    qt_options=("${qt_options[@]}" -no-feature-direct2d1_1)
fi
# The work folder (WORK: the cache's, named by the key) kept out of the
# DLLs, where Qt's __FILE__ would otherwise name it: the same files from
# every cache.
qt_flags="-ffile-prefix-map=WORK/="
# The layout of the cache (5: with the third-party notices, the compiled
# files and attributions they came from, the source package, and Qt built
# at the time of its Debian changelog) and the toolchain file's settings,
# without its comments, are part of the key.
key=$(printf '%s\n' "$qt_source_package $qt_version" "$($cxx --version | head -n 1)" \
    "${qt_options[*]} $qt_flags" "layout 5" "$(sed '/^#/d' "$toolchain")" | sha256sum | cut -c1-16)
cache=${KORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/korvane-editor}
qt="$cache/qt-windows-$key"

# Debian's source of the installed Qt, through a private apt configuration
# with source entries for the machine's own mirrors and keys: the files are
# checked against the signed index, and the system's apt stays as it is.
fetch_qt_source() {  # FOLDER
    local folder=$1 apt="$1/apt" file
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
    : >"$apt/sources.list"
    [ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        case "$file" in
            *.list) sed -n 's/^deb /deb-src /p' "$file" ;;
            *.sources) sed 's/^Types:.*$/Types: deb-src/' "$file" ;;
        esac >"$apt/sources.list.d/$(basename "$file")"
    done
    local options=(-q -o Dir::Etc::SourceList="$apt/sources.list"
        -o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::State::Lists="$apt/lists"
        -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)")
    apt-get "${options[@]}" update >"$folder/apt.log" 2>&1 || { cat "$folder/apt.log"; exit 1; }
    (cd "$folder" && apt-get "${options[@]}" source --download-only \
        "$qt_source_package=$qt_version") >>"$folder/apt.log" 2>&1 || { cat "$folder/apt.log"; exit 1; }
    dpkg-source -x "$folder/${qt_source_package}_${qt_version#*:}.dsc" "$folder/source" \
        >>"$folder/apt.log" 2>&1 || { cat "$folder/apt.log"; exit 1; }
}

# qt_source_date_epoch SOURCE: the time of the latest entry of the Debian
# changelog in Qt's unpacked SOURCE, in seconds since 1970.
qt_source_date_epoch() {
    dpkg-parsechangelog -l "$1/debian/changelog" -S Timestamp
}

# qt_configure PREFIX WORK TOOLCHAIN: the arguments of Qt's configure, in
# configure_command, for the build and for the record in the source archive.
qt_configure() {
    configure_command=(-prefix "$1" -xplatform win32-g++ -qt-host-path /usr "${qt_options[@]}"
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$3" -DCMAKE_C_FLAGS="${qt_flags//WORK/$2}"
        -DCMAKE_CXX_FLAGS="${qt_flags//WORK/$2}")
}

build_qt() {
    local work="$qt.work"
    rm -rf "$work" "$qt" && mkdir -p "$work/build"
    echo "Building Qt $qt_version for Windows into $qt (once per machine)..."
    fetch_qt_source "$work"
    # The linker writes the time of the link into each DLL's header and
    # export table; the source's own time (its latest Debian changelog
    # entry) instead makes every build of this source give the same DLLs.
    # Also when the caller has a SOURCE_DATE_EPOCH of its own: the
    # program's commit is no input of Qt.
    local SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(qt_source_date_epoch "$work/source")
    export SOURCE_DATE_EPOCH
    # Configured in a fresh folder each time: features cached by an earlier
    # configure would survive a reconfigure.
    qt_configure "$qt" "$work" "$toolchain"
    (cd "$work/build" && "$work/source/configure" "${configure_command[@]}") >"$work/configure.log" 2>&1 ||
        { tail -n 50 "$work/configure.log"; exit 1; }
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
        { grep -m 20 -B 5 -E 'error|FAILED' "$work/build.log"; exit 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail "$work/install.log"; exit 1; }
    echo "$SOURCE_DATE_EPOCH" >"$qt/source-date-epoch"
    # Qt's licence texts travel with the program, and the notices of the
    # third-party code that this build of Qt holds.
    # The compiled files and the attributions are kept for the tests.
    mkdir -p "$qt/licenses/attributions" && cp "$work/source/LICENSES/"*.txt "$qt/licenses/"
    /usr/bin/python3 packaging/qt_third_party_notices.py "$work/source" "$work/build" \
        "$qt/licenses/compiled-files.txt" >"$qt/licenses/THIRD-PARTY-NOTICES-Qt.txt"
    (cd "$work/source" &&
        find src -name qt_attribution.json -exec cp --parents -t "$qt/licenses/attributions" {} +)
    # Debian's source package as fetched, for the source archive.
    mkdir -p "$qt/source" && cp "$work/"*.dsc "$work/"*.tar.* "$qt/source/"
    touch "$qt/complete"
    rm -rf "$work"
}

started=$SECONDS
# One build of Qt at a time per cache: a second run started meanwhile (a
# developer's and CI's, say) waits for it and then uses it.
if [ ! -f "$qt/complete" ]; then
    mkdir -p "$cache"
    exec 9>"$qt.lock"
    flock -n 9 || { echo "Waiting for another run's build of Qt for Windows in $cache..."; flock 9; }
    [ -f "$qt/complete" ] || build_qt
    exec 9>&-
fi
echo "Qt for Windows: $qt ($((SECONDS - started)) s)"

# The times in the files (the PE time stamps that the linker and strip
# write, the resources' that rcc writes, the zip's and the source
# archive's) are the last commit's.
SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH

# The editor, with the project's own CMake and sources.
build="build-windows"  # the windows preset's folder
mkdir -p "$build"
# Resources that rcc made for another commit are made anew, since their
# time is no input that the build knows of.
if [ "$(cat "$build/source-date-epoch" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
    find "$build" -path '*/.rcc/qrc_*.cpp' -delete
    echo "$SOURCE_DATE_EPOCH" >"$build/source-date-epoch"
fi
# The Qt just found, also for a later plain `cmake --preset windows`.
ln -sfn "$(basename "$qt")" "$cache/qt-windows"
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
cmake --build --preset windows --parallel "$jobs"

# The zip: the program, every DLL it loads, stripped, and the licences.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
IFS=. read -r major minor _ revision <<<"$version"
name="korvane-editor-$major.$minor$revision-windows-x86_64"
stage="$build/$name"
rm -rf "$stage" "$build/$name.zip" && mkdir -p "$stage"/{platforms,styles,imageformats}
cp "$build/korvane-editor.exe" "$qt/bin/"Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
# Qt's style for Windows, as this Qt names it: qwindowsvistastyle.dll up to
# Qt 6.6, qmodernwindowsstyle.dll (Vista's and 11's) from 6.7 on.
cp "$qt/plugins/styles/"*.dll "$stage/styles/"
cp "$qt/plugins/imageformats/qgif.dll" "$stage/imageformats/"
# The translations, where the program looks beside itself: its own, and
# Qt's for the same languages from Debian's qt6-translations-l10n, made for
# this Qt version (its .qm files are the same on every system).
mkdir -p "$stage/translations"
cp "$build/ui/translations/"korvane-editor_*.qm "$stage/translations/"
for qm in "$build/ui/translations/"korvane-editor_*.qm; do
    cp "/usr/share/qt6/translations/qtbase_${qm##*/korvane-editor_}" "$stage/translations/"
done
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$($cxx -print-file-name="$runtime")" "$stage/"
done
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec "$target-strip" --strip-unneeded {} +
cp LICENSE "$stage/LICENSE.txt"
mkdir -p "$stage/licenses/Qt"
cp "$qt/licenses/"{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only}.txt "$stage/licenses/Qt/" 2>/dev/null ||
    cp "$qt/licenses/"*.txt "$stage/licenses/Qt/"
cat >"$stage/licenses/Qt/README.txt" <<EOF
The Qt libraries and plugins beside korvane-editor.exe (Qt6Core.dll,
Qt6Gui.dll, Qt6Widgets.dll and the DLLs in platforms, styles and
imageformats) are Qt $qt_version, built unchanged from Debian's
$qt_source_package source package of that version, and are used under the
GNU Lesser General Public License version 3 (LGPL-3.0-only.txt). They are
separate DLLs, so you may replace them with your own build of Qt. Their
complete source is published beside this program as
$name-qt-source.tar:
Debian's source package files as this build fetched them, the toolchain
file, and in BUILD.txt the configure command that built them.
The MinGW-w64 runtime DLLs (libstdc++-6.dll, libgcc_s_seh-1.dll,
libwinpthread-1.dll) come from Debian's MinGW-w64 packages and are covered
by the GCC Runtime Library Exception and the MinGW-w64 licences. The
notices of the third-party code inside all these DLLs are in
THIRD-PARTY-NOTICES.txt beside the program.
Qt's translations in the translations folder (qtbase_*.qm) come from
Debian's qt6-translations-l10n $(dpkg-query -W -f='${Version}' qt6-translations-l10n); they are under the GNU General
Public License version 3 with The Qt Company GPL Exception 1.0
(GPL-3.0-only.txt), as Debian's copyright file for them,
translations-copyright.txt, states. Their source is Debian's
$(dpkg-query -W -f='${source:Package} source package of that version' qt6-translations-l10n), kept by Debian at
https://snapshot.debian.org/package/$(dpkg-query -W -f='${source:Package}/${source:Version}' qt6-translations-l10n)/
EOF
cp /usr/share/doc/qt6-translations-l10n/copyright "$stage/licenses/Qt/translations-copyright.txt"
# The notices of the third-party code in the DLLs: Qt's parts, then the
# MinGW-w64 runtime's, as Debian's packages of it state them.
# The licence texts they name are copied beside them, into licenses.
declare -A runtime_dlls=()
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    package=$(dpkg -S "$(realpath "$($cxx -print-file-name="$runtime")")" | cut -d: -f1)
    runtime_dlls[$package]+="${runtime_dlls[$package]:+,}$runtime"
done
runtime_packages=()
for package in $(printf '%s\n' "${!runtime_dlls[@]}" | sort); do
    runtime_packages+=("$package=${runtime_dlls[$package]}")
done
{
    cat "$qt/licenses/THIRD-PARTY-NOTICES-Qt.txt"
    /usr/bin/python3 packaging/windows_runtime_notices.py "$stage" "${runtime_packages[@]}"
} >"$stage/THIRD-PARTY-NOTICES.txt"
release_zip "$build" "$name"
echo "Wrote $build/$name.zip ($(du -k "$build/$name.zip" | cut -f1) KiB)"

# The source of this build of Qt, as its licence asks, published with the
# zip: Debian's source package as fetched, the toolchain file, and how they
# were configured and built.
source_name="$name-qt-source"
rm -rf "${build:?}/$source_name" && mkdir -p "$build/$source_name"
cp "$qt/source/"* "$toolchain" "$build/$source_name/"
qt_configure PREFIX WORK "WORK/$(basename "$toolchain")"
cat >"$build/$source_name/BUILD.txt" <<EOF
The source of the Qt libraries and plugins in $name.zip:
Qt $qt_version, Debian's $qt_source_package source package, whose files are
here as they were fetched from Debian, unchanged. On a Debian machine with
Debian's Qt $qt_version (for the host tools), Debian's MinGW-w64 compilers
($($cxx --version | head -n 1)), CMake and Ninja,
they were built as follows, in a folder WORK holding these files, for the
folder PREFIX, at the time of the latest entry of the source's
debian/changelog (for the time stamps in the DLLs):

  dpkg-source -x ${qt_source_package}_${qt_version#*:}.dsc WORK/source
  export SOURCE_DATE_EPOCH=$(cat "$qt/source-date-epoch")
  mkdir WORK/build && cd WORK/build
  ../source/configure ${configure_command[*]}
  cmake --build . --parallel
  cmake --install .

The zip holds the DLLs of PREFIX/bin and PREFIX/plugins, stripped with
$target-strip --strip-unneeded, at the program's time
(SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, which strip writes into their
headers). $(basename "$toolchain") is the toolchain file named there.
EOF
release_tar "$build" "$source_name"
echo "Wrote $build/$source_name.tar ($(du -k "$build/$source_name.tar" | cut -f1) KiB)"

# The installer, of the same files: its WiX source made from the zip's
# folder and the template in packaging/.
/usr/bin/python3 packaging/windows_installer.py packaging/korvane-editor.wxs.in "$stage" \
    "$version" "$major.$minor$revision" resources/korvane.ico >"$build/$name.wxs"
rm -f "$build/$name.msi"
wixl -a x64 -o "$build/$name.msi" "$build/$name.wxs"
# What wixl can't write: same-version upgrades, the files' versions.
/usr/bin/python3 packaging/windows_installer_tables.py "$build/$name.msi" "$stage"
echo "Wrote $build/$name.msi ($(du -k "$build/$name.msi" | cut -f1) KiB)"

if [ -n "$run_tests" ]; then
    cmake -S tests/windows -B "$build/tests" -DKORVANE_WINDOWS_ZIP="$PWD/$build/$name.zip" \
        -DKORVANE_WINDOWS_MSI="$PWD/$build/$name.msi" \
        -DKORVANE_QT_SOURCE="$PWD/$build/$source_name.tar" -DKORVANE_QT="$qt" >/dev/null
    ctest --test-dir "$build/tests" --output-on-failure
fi
