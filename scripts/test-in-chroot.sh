#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Runs the README's test command in a fresh Debian system of the given
# release, as a newcomer would: debootstraps a minimal system from the
# mirror that this machine's apt uses, makes an ordinary user with sudo in
# it, clones the current commit into that user's home, runs scripts/test.sh
# as that user, prints CTest's summary and removes the system again. Needs
# root (asks sudo for it) and some 6 GB below TMPDIR (/var/tmp unless set).
#   scripts/test-in-chroot.sh RELEASE [SCRIPT...]
# RELEASE: trixie, bookworm, ...; each SCRIPT (scripts/windows.sh,
# scripts/package.sh) runs after the test command, in the same system.
# The whole log stays in TMPDIR as korvane-chroot-RELEASE-*.log.
# Uncommitted changes are not part of the clone.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/shell_helpers.sh
release=${1:-}
[ -n "$release" ] || fail "usage: $0 RELEASE [SCRIPT...] (RELEASE: trixie, bookworm, ...)"
shift
# Only this repository's own scripts, by their plain names: a name is
# never read as a shell command inside the chroot.
then_scripts=()
for script in "$@"; do
    [[ "$script" =~ ^scripts/[a-z-]+\.sh$ && -f "$script" ]] ||
        fail "not one of the repository's scripts: $script"
    then_scripts+=("$script")
done
korvane_ensure_packages debootstrap git
if [ "$(id -u)" -ne 0 ]; then
    korvane_may_sudo || fail "making a chroot needs root, and sudo is not available"
    exec sudo -- "$PWD/scripts/test-in-chroot.sh" "$release" "${then_scripts[@]}"
fi
[ -f "/usr/share/debootstrap/scripts/$release" ] || fail "debootstrap knows no release $release"

# The Debian mirror that this machine's apt uses: the first entry for this
# system's own release with the main component, in either source format;
# the archive's updates and security suites likewise, where this machine
# has them.
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt_entries() {  # URI SUITE per line, for the deb entries of the machine's sources
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^deb\( \[[^]]*\]\)\? \([^ ]*\) \([^ ]*\) .*\bmain\b.*/\2 \3/p' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # deb822: blank-line separated stanzas of Field: value lines.
        awk 'function flush() {
                 if (types ~ /(^| )deb( |$)/ && comps ~ /(^| )main( |$)/ && enabled !~ /^no$/) {
                     n = split(uris, u, " "); m = split(suites, s, " ")
                     for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
                 }
                 types = uris = suites = comps = enabled = ""
             }
             /^[ \t]*$/ { flush(); next }
             /^#/ { next }
             { field = tolower($1); sub(/^[^:]*:[ \t]*/, "") }
             field == "types:" { types = $0 } field == "uris:" { uris = $0 }
             field == "suites:" { suites = $0 } field == "components:" { comps = $0 }
             field == "enabled:" { enabled = tolower($0) }
             END { flush() }' "$file"
    done
}
mirror_for() {  # SUITE: the first URI that this machine's apt has for it
    apt_entries | awk -v suite="$1" '$2 == suite && !found { print $1; found = 1 }'
}
mirror=$(mirror_for "$host_release")
[ -n "$mirror" ] || fail "no Debian mirror for $host_release in /etc/apt/sources.list(.d)"
security=$(mirror_for "$host_release-security")
echo "Mirror: $mirror (from this machine's apt sources)${security:+; security: $security}"

# Resolved, as the kernel names a process's root (below) and its mounts.
work=$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/korvane-chroot-$release.XXXXXX")")
root="$work/root"
log="$work.log"
mounts=()
# Ends what still runs inside the chroot (the tests' X servers and Wine
# servers should have ended with them), unmounts what was mounted, in
# reverse order, and deletes the chroot only once nothing is mounted below
# it: a delete through a live mount would reach the host's files.
# shellcheck disable=SC2317 # (run by the trap below)
cleanup() {
    local status=$? pid i
    set +e
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -KILL "${pid#/proc/}" 2>/dev/null
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}"
    done
    if grep -q " ${root}[/ ]" /proc/self/mounts; then
        echo "Still mounted below $root; left in place:" >&2
        grep " ${root}[/ ]" /proc/self/mounts >&2
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
mount_in() {  # TYPE SOURCE PATH OPTIONS: mounts into the chroot and remembers it
    mkdir -p "$root/$3"
    mount -t "$1" -o "$4" "$2" "$root/$3"
    mounts+=("$root/$3")
}

started=$SECONDS
echo "Making a fresh Debian $release in $root..."
# The packages that a desktop user would have beside minbase: git to clone,
# sudo, a session bus for X, the accessibility bus and Qt's GTK theme.
debootstrap --variant=minbase --include=git,sudo,dbus-x11,at-spi2-core,qt6-gtk-platformtheme \
    "$release" "$root" "$mirror" >"$log" 2>&1 || { tail -n 20 "$log"; exit 1; }
chmod 755 "$work" "$root"
{
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$mirror" "$release" "$release"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    [ -z "$security" ] ||
        printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: %s\n' \
            "$security" "$release" /usr/share/keyrings/debian-archive-keyring.gpg
} >"$root/etc/apt/sources.list.d/debian.sources"
rm -f "$root/etc/apt/sources.list"
printf '127.0.0.1 localhost\n::1 localhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
echo korvane-chroot >"$root/etc/hostname"
# Packages installed inside start no services: nothing outlives the run.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d" && chmod 755 "$root/usr/sbin/policy-rc.d"
# A /dev of its own, with the few devices that programs open, rather than
# the host's, and the links to a process's own streams that every Debian
# system has (/dev/stdout and the others).
mount_in tmpfs korvane-dev dev mode=755,nosuid
for device in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$device"
    mknod -m 666 "$root/dev/$name" c "$major" "$minor"
done
ln -s pts/ptmx "$root/dev/ptmx" && ln -s /proc/self/fd "$root/dev/fd"
for stream in stdin:0 stdout:1 stderr:2; do
    ln -s "/proc/self/fd/${stream#*:}" "$root/dev/${stream%:*}"
done
mount_in devpts korvane-devpts dev/pts newinstance,ptmxmode=0666,mode=620,gid=5
mount_in tmpfs korvane-shm dev/shm mode=1777,nosuid,nodev
mount_in proc proc proc nosuid,nodev,noexec
mount_in sysfs sysfs sys ro,nosuid,nodev,noexec
mount_in tmpfs korvane-run run mode=755,nosuid,nodev
mount_in tmpfs korvane-tmp tmp mode=1777,nosuid,nodev
echo "Debian $release made in $((SECONDS - started)) s"

# The user, with sudo as Debian's installer gives it to the first user
# (here without a password, as nobody is at a terminal to type it).
user=newcomer
chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$user"
echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "Uncommitted changes are not in the clone: it tests commit $commit"
clone="/home/$user/korvane-editor"
git -c safe.directory='*' clone --quiet --no-hardlinks "$PWD" "$root$clone"
git -c safe.directory='*' -C "$root$clone" checkout --quiet --detach "$commit"
chroot "$root" chown -R "$user:$user" "$clone"

run_as_user() {  # SCRIPT: run in the clone as the user, with a login's environment
    env -i TERM=dumb PATH=/usr/sbin:/usr/bin:/sbin:/bin chroot "$root" \
        runuser --login "$user" -c "cd $clone && $1" >>"$log" 2>&1
}
echo "Running scripts/test.sh as $user in Debian $release, commit $commit ($(nproc) cores)..."
tested=$SECONDS
result=0
run_as_user scripts/test.sh || result=$?
echo "scripts/test.sh took $((SECONDS - tested)) s, in all $((SECONDS - started)) s; the log: $log"
# CTest's summary: from its count of the passed tests to the end.
sed -n '/% tests passed/,$p' "$log"
if [ "$result" -ne 0 ]; then
    # The failed tests' own output is in the clone, which goes with the
    # chroot: keep it beside the log.
    tests_log="${log%.log}-tests.log"
    cp "$root$clone/build/Testing/Temporary/LastTest.log" "$tests_log" 2>/dev/null &&
        echo "The tests' output: $tests_log"
    echo "scripts/test.sh failed ($result):"
    tail -n 40 "$log"
    exit "$result"
fi
for script in "${then_scripts[@]}"; do
    echo "Running $script as $user..."
    step=$SECONDS
    echo "=== $script" >>"$log"
    run_as_user "$script" || result=$?
    echo "$script took $((SECONDS - step)) s; it ended with: $(tail -n 1 "$log")"
    [ "$result" -eq 0 ] || { echo "$script failed ($result):"; tail -n 40 "$log"; exit "$result"; }
done
exit "$result"
