#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The sources' own checks, on the project's files (git's list in a clone,
# every file outside the build folders otherwise):
#   lint.sh SOURCE_DIR shellcheck    every shell script, at shellcheck's defaults
#   lint.sh SOURCE_DIR format        the C and C++ sources, as the root .clang-format has them
#                                    (with clang-format 14; skipped with another)
#   lint.sh SOURCE_DIR reuse         a licence and a copyright line for every file (REUSE)
set -euo pipefail
source_dir=$(realpath "$1")
cd "$source_dir"
. scripts/shell_helpers.sh

# project_files PATTERN...: the project's files whose names match.
project_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- "$@"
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
    reuse)
        command -v reuse >/dev/null || fail "reuse is missing (Debian's reuse)"
        reuse lint
        ;;
    *)
        fail "unknown check: $2"
        ;;
esac
