# Sourced by the quick-start scripts: the Debian packages each of them needs,
# and ensure_packages, which installs those that are missing and says nothing
# when all are there.

# What building and running the program needs.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libxcb1-dev
                libgl-dev fonts-dejavu-core qt6-translations-l10n)
# What the test suite needs on top: the formatter, the test and benchmark
# libraries, clang for the fuzzer, an X server and a window manager for the
# end-to-end checks, and the packaging and validation tools (the manual
# page is rendered by man, the MIME type registered by shared-mime-info);
# the accessibility tree is read over a private session bus and AT-SPI bus
# with Debian's Python and its D-Bus module.
TEST_PACKAGES=(clang-format libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev clang-14
               libclang-rt-14-dev xvfb xauth x11-utils openbox wmctrl xdotool dpkg-dev file
               desktop-file-utils appstream man-db shared-mime-info at-spi2-core dbus-daemon
               python3-dbus)
# What scripts/screenshots needs on top of the build: an X server, a typist
# and a camera.
SCREENSHOT_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick)

# What scripts/install-check needs on top of the build: the packaging tools
# and an X server.
INSTALL_CHECK_PACKAGES=(dpkg-dev file xvfb xauth x11-utils)

# How long to wait for another package manager to let go of its lock.
APT_LOCK_WAIT_SECONDS=300

# Prints what to put before a command that needs root: nothing for root,
# "sudo -n" where sudo works without a password; fails otherwise. (sudo -n
# fails instead of asking for a password that no one may be there to type.)
root_prefix() {
    [ "$(id -u)" -eq 0 ] && return 0
    command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null && echo "sudo -n"
}

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    local sudo
    if ! sudo=$(root_prefix); then
        echo "Missing Debian packages: ${missing[*]}. As root, run:" >&2
        echo "    apt-get update && ${install[*]}" >&2
        return 1
    fi

    echo "Installing missing packages: ${missing[*]}"
    local waited=0
    until $sudo apt-get update -qq; do
        if [ $waited -ge $APT_LOCK_WAIT_SECONDS ]; then
            echo "apt-get update kept failing for $waited s; run it by hand and try again" >&2
            return 1
        fi
        echo "apt-get update failed (another package manager may hold its lock); retrying in 10 s" >&2
        sleep 10
        waited=$((waited + 10))
    done
    $sudo env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=$APT_LOCK_WAIT_SECONDS -qq "${install[@]:1}" >/dev/null
}
