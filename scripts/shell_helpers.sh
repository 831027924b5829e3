# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts and the tests: the few helpers that they share.

# fail MESSAGE...: stops the script, as a failed check.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# skip REASON...: stops a test that can't run on this machine; CTest counts
# it as skipped (SKIP_RETURN_CODE 77), not as passed.
skip() {
    echo "SKIPPED: $*"
    exit 77
}

# retry TENTHS CONDITION...: runs CONDITION every tenth of a second until it
# succeeds, at most TENTHS times; fails if it never does.
retry() {
    local tries=$1 _
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# toolchain_setting FILE VARIABLE: the value that a CMake toolchain file
# gives VARIABLE with set(VARIABLE value).
toolchain_setting() {
    sed -n "s/^set($2 \(.*\))\$/\1/p" "$1"
}

# process_ended PID: whether the process has gone (or is not this user's).
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# wait_for CONDITION...: a window, a process or a file, for up to 20 seconds.
wait_for() {
    retry 200 "$@"
}

# source_date_epoch: the time that a build's files carry, in seconds: the
# SOURCE_DATE_EPOCH given, else the last commit's, else (sources without
# their history) CMakeLists.txt's; the current folder is the sources'.
source_date_epoch() {
    echo "${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)}"
}
