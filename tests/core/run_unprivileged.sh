#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Runs a test program as an ordinary user when the tests run as root (as CI
# does): root writes into a read-only file, so only an ordinary user shows
# that the editor reports such a file instead of writing into it.
#   run_unprivileged.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    exec "$program" "$@"
fi
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp TMPDIR=/tmp)
if "${as_nobody[@]}" "$program" --gtest_list_tests >/dev/null 2>&1; then
    exec "${as_nobody[@]}" "$program" "$@"
fi
echo "the user nobody can't run $program here; running it as root, where it skips"
exec "$program" "$@"
