# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The lists are for the scripts that source this file.
# shellcheck disable=SC2034
# Sourced by the other scripts: makes sure that Debian packages are installed.
# Installs what is missing with apt-get (through sudo when not root), or says
# exactly what is missing and stops.

# Building and starting the editor.
# (lrelease and lupdate make the translations; Qt's own are loaded at start.
# gettext's msgfmt translates the desktop entry, the metainfo and the MIME
# type, the XML by the ITS rules that appstream and shared-mime-info ship.)
KORVANE_BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev libxcb1-dev qt6-wayland fonts-liberation2
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext appstream shared-mime-info"
# Building the Debian package.
KORVANE_PACKAGE_PACKAGES="dpkg-dev file binutils"
# The formats' own tools, which make the archives that the core must refuse.
KORVANE_ARCHIVE_PACKAGES="perl gzip bzip2 xz-utils zstd zip unzip p7zip-full lz4 lzip ncompress
    lzop pigz lrzip rzip mscompress gcab tar cpio binutils arj squashfs-tools"
# Building and running every test, and the benchmarks. (mutter, with
# Xwayland and its keymap compiler, is GNOME's compositor for the Wayland
# test of the screen reader.)
KORVANE_TEST_PACKAGES="$KORVANE_PACKAGE_PACKAGES $KORVANE_ARCHIVE_PACKAGES libgtest-dev
    libbenchmark-dev xvfb xauth xdotool x11-utils openbox dbus-daemon time locales
    desktop-file-utils appstream shared-mime-info libglib2.0-bin weston lintian
    binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 wine64 shellcheck clang-format clang-tidy reuse
    strace x11-xserver-utils at-spi2-core gir1.2-atspi-2.0 python3-gi fonts-vlgothic orca
    mutter xwayland x11-xkb-utils"

# Building the Windows program and its Qt, and testing them under Wine.
KORVANE_WINDOWS_PACKAGES="g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 dpkg-dev perl xz-utils locales
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    icoutils libxml2-utils msitools wixl python3
    zip unzip libgtest-dev wine64 fonts-wine xvfb xauth xdotool x11-utils openbox dbus-daemon
    $KORVANE_ARCHIVE_PACKAGES"

korvane_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            printf '%s ' "$package"
    done
}

korvane_ensure_packages() {
    local missing
    missing=$(korvane_missing_packages "$@")
    missing=${missing% }
    [ -z "$missing" ] && return 0
    local run_as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! korvane_may_sudo; then
            echo "These Debian packages are missing: $missing" >&2
            echo "Ask whoever administers this machine to install them as root:" >&2
            echo "    apt-get install $missing" >&2
            exit 1
        fi
        run_as_root=(sudo)
    fi
    echo "Installing the missing Debian packages: $missing"
    # On a fresh desktop the system's own updates may hold apt's lock for
    # minutes: wait for it rather than fail.
    local wait_for_lock=(-o DPkg::Lock::Timeout=900)
    # shellcheck disable=SC2086
    if ! { "${run_as_root[@]}" apt-get "${wait_for_lock[@]}" update -q &&
        "${run_as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends $missing; }; then
        echo "Could not install these Debian packages: $missing" >&2
        echo "Install them as root with: apt-get install $missing" >&2
        exit 1
    fi
}

# Whether sudo can be used here: at once, without a password, or after one
# prompt at a terminal for a member of the groups that Debian and Ubuntu
# give sudo to. Anyone else would only be asked for a password in vain.
korvane_may_sudo() {
    command -v sudo >/dev/null 2>&1 || return 1
    sudo -n true 2>/dev/null && return 0
    [ -t 0 ] || return 1
    id -nG | tr ' ' '\n' | grep -qx -E 'sudo|admin|wheel' || return 1
    echo "Installing packages needs root: sudo asks for your password."
    sudo -v
}
