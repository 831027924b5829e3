#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The sources' own checks, on the project's files: in a clone, the files
# that git tracks (as they are in the folder), so that a log or a note left
# beside them fails no check; every file outside the build folders otherwise.
#   lint.sh SOURCE_DIR shellcheck    every shell script, at shellcheck's defaults
#   lint.sh SOURCE_DIR format        the C and C++ sources, as the root .clang-format has them
#                                    (with clang-format 14; skipped with another)
#   lint.sh SOURCE_DIR reuse         a licence and a copyright line for every file (REUSE)
#   lint.sh SOURCE_DIR rooms         ui/'s folders include only the folders below them
#   lint.sh SOURCE_DIR tidy BUILD_DIR the C++ sources that BUILD_DIR compiles, under the root
#                                    .clang-tidy's checks (with clang-tidy 14; skipped with
#                                    another)
set -euo pipefail
source_dir=$(realpath "$1")
cd "$source_dir"
. scripts/shell_helpers.sh

# project_files PATTERN...: the project's files whose names match.
project_files() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
        # A tracked file already deleted in the folder is no longer the project's.
        local name
        git ls-files -z --cached -- "$@" | while IFS= read -r -d '' name; do
            if [ -e "$name" ] || [ -L "$name" ]; then printf '%s\n' "$name"; fi
        done
    else
        local pattern names=()
        for pattern in "$@"; do names+=(-o -path "./$pattern"); done
        find . -path './build*' -prune -o -type f \( -false "${names[@]}" \) -print | sed 's|^\./||'
    fi
}

case "$2" in
    shellcheck)
        command -v shellcheck >/dev/null || fail "shellcheck is missing (Debian's shellcheck)"
        mapfile -t scripts < <(project_files '*.sh' .ci/run)
        shellcheck --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
        echo "shellcheck: ${#scripts[@]} scripts, no remarks"
        ;;
    format)
        command -v clang-format >/dev/null || fail "clang-format is missing (Debian's clang-format)"
        # Each major version formats a little differently; the sources are
        # formatted by Debian 12's.
        version=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
        [ "$version" = 14 ] || skip "clang-format $version, not 14, which formatted the sources"
        mapfile -t sources < <(project_files '*.cpp' '*.h' '*.c')
        clang-format --dry-run -Werror "${sources[@]}"
        echo "clang-format: ${#sources[@]} files formatted"
        ;;
    rooms)
        # From the top: the windows wire what lies below them. layout/ (the
        # field table and its geometry) is read by every folder and reads
        # none. A file of ui/ outside the folders would have no place in
        # that order; main.cpp starts the program and may include any.
        order=(windows platform adapters widgets accessibility layout)
        status=0
        mapfile -t sources < <(project_files 'ui/*.cpp' 'ui/*.h')
        for source in "${sources[@]}"; do
            [ "$source" != ui/main.cpp ] || continue
            room=${source#ui/}
            room=${room%%/*}
            rank=-1
            for i in "${!order[@]}"; do [ "${order[$i]}" != "$room" ] || rank=$i; done
            if [ "$rank" -lt 0 ]; then
                echo "$source: in none of ui/'s folders (${order[*]})"
                status=1
                continue
            fi
            while IFS= read -r included; do
                for i in "${!order[@]}"; do
                    if [ "${order[$i]}" = "$included" ] && { [ "$i" -lt "$rank" ] ||
                        { [ "$room" = layout ] && [ "$included" != layout ]; }; }; then
                        echo "$source includes $included/, which lies above $room/"
                        status=1
                    fi
                done
            done < <(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$source")
        done
        [ "$status" = 0 ] || fail "ui/'s folders include each other both ways"
        echo "rooms: ${#sources[@]} files, each folder includes only those below it"
        ;;
    tidy)
        command -v clang-tidy >/dev/null || fail "clang-tidy is missing (Debian's clang-tidy)"
        # Each major version has other checks and finds other things; the
        # sources are clean under Debian 12's.
        version=$(clang-tidy --version | sed -n 's/.*LLVM version \([0-9]*\)\..*/\1/p')
        [ "$version" = 14 ] || skip "clang-tidy $version, not 14, which the sources are clean under"
        build_dir=$(realpath "$3")
        [ -f "$build_dir/compile_commands.json" ] ||
            fail "$build_dir has no compile_commands.json: configure it with CMake first"
        # The project's own sources, once each (the sanitized tests compile
        # the core a second time), not the files generated in the build.
        mapfile -t sources < <(/usr/bin/python3 - "$build_dir/compile_commands.json" "$source_dir" <<'PY'
import json, os, sys
with open(sys.argv[1], encoding="utf-8") as f:
    entries = json.load(f)
root = os.path.join(os.path.realpath(sys.argv[2]), "")
build = os.path.join(os.path.realpath(os.path.dirname(sys.argv[1])), "")
files = {os.path.realpath(os.path.join(e["directory"], e["file"])) for e in entries}
for name in sorted(files):
    if name.startswith(root) and not name.startswith(build):
        print(name)
PY
        )
        [ "${#sources[@]}" -gt 0 ] || fail "$build_dir compiles none of the sources"
        started=$SECONDS
        output=$(mktemp)
        trap 'rm -f "$output"' EXIT
        # One file a process, as many at once as there are cores, at a lower
        # priority than the tests that run beside it and wait for windows. A
        # finding fails its file (WarningsAsErrors), and so the check.
        status=0
        printf '%s\0' "${sources[@]}" |
            xargs -0 -n 1 -P "${KORVANE_TIDY_JOBS:-$(nproc)}" \
                nice -n 10 clang-tidy -p "$build_dir" --quiet >"$output" 2>&1 ||
            status=$?
        grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter=|^$' \
            "$output" || true
        [ "$status" = 0 ] || fail "clang-tidy found faults (above)"
        echo "clang-tidy: ${#sources[@]} files, no findings, $((SECONDS - started)) s with ${KORVANE_TIDY_JOBS:-$(nproc)} at once"
        ;;
    reuse)
        command -v reuse >/dev/null || fail "reuse is missing (Debian's reuse)"
        # reuse lints every file in a folder but what git ignores, and Debian
        # 12's has no option to take a list: so it lints a copy of the
        # project's files alone.
        copy=$(mktemp -d /tmp/korvane-reuse.XXXXXX)
        trap 'rm -rf "$copy"' EXIT
        project_files '*' | tar -cf - --no-recursion --verbatim-files-from -T - | tar -C "$copy" -xf -
        reuse --root "$copy" lint
        ;;
    *)
        fail "unknown check: $2"
        ;;
esac
