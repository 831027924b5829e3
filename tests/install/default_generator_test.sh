#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The build as most CMake users and Debian's packaging helper start it,
# `cmake -S . -B b && cmake --build b`: with CMake's default generator
# (Unix Makefiles), which, unlike Ninja, makes no folder for a rule's output
# that the rule does not make itself. What differs between generators is
# the build's own rules, not the compiles: the desktop's translated files,
# the compressed changelog and manual page, and the program's translations
# are built here and looked at.
#   default_generator_test.sh SOURCE_DIR WORK_DIR
# KORVANE_JOBS limits the build's jobs.
set -euo pipefail
source_dir=$(realpath "$1")
work=$(realpath -m "$2")
. "$source_dir/scripts/shell_helpers.sh"
rm -rf "$work" && mkdir -p "$work"
build=$work/build

# No generator named, none taken from the environment: CMake's own.
env -u CMAKE_GENERATOR cmake -S "$source_dir" -B "$build" >"$work/configure.log" 2>&1 ||
    fail "cmake -S . -B b: $(tail -n 30 "$work/configure.log")"
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")
echo "CMake's default generator: $generator"
cmake --build "$build" ${KORVANE_JOBS:+--parallel "$KORVANE_JOBS"} \
    --target korvane_desktop_files korvane_compressed_docs release_translations \
    >"$work/build.log" 2>&1 || fail "cmake --build b with $generator: $(tail -n 30 "$work/build.log")"

for file in packaging/translated/org.example.KorvaneEditor.desktop \
    packaging/translated/org.example.KorvaneEditor.metainfo.xml \
    packaging/translated/org.example.KorvaneEditor.mime.xml \
    packaging/changelog.gz packaging/korvane-editor.1.gz ui/translations/korvane-editor_de.qm; do
    [ -s "$build/$file" ] || fail "$generator built no $file"
done
grep -q '^Name\[de\]=' "$build/packaging/translated/org.example.KorvaneEditor.desktop" ||
    fail "the desktop entry that $generator built is not translated"
rm -rf "$work"
echo PASS
