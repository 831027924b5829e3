# Sourced by the other scripts: makes sure that Debian packages are installed.
# Installs what is missing with apt-get (through sudo when not root), or says
# exactly what is missing and stops.

# Building and starting the editor.
KORVANE_BUILD_PACKAGES="cmake ninja-build g++ qt6-base-dev fonts-liberation2"
# Building and running every test, and the benchmarks.
KORVANE_TEST_PACKAGES="libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils openbox time locales
    desktop-file-utils appstream dpkg-dev file binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64"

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
    [ -z "$missing" ] && return 0
    local run_as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            run_as_root=(sudo)
        else
            echo "These Debian packages are missing: $missing" >&2
            echo "Install them as root with: apt-get install $missing" >&2
            exit 1
        fi
    fi
    echo "Installing the missing Debian packages: $missing"
    # shellcheck disable=SC2086
    "${run_as_root[@]}" apt-get update -q &&
        "${run_as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends $missing || {
        echo "Could not install: $missing" >&2
        exit 1
    }
}
