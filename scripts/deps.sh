# Sourced by the quick-start scripts: installs the Debian packages that are
# missing, and says nothing when all are there.

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# What building and running the program needs.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libqt6svg6
                libgl-dev fonts-dejavu-core)
# What the test suite needs on top: the test and benchmark libraries, clang
# for the fuzzer, an X server for the end-to-end checks, and the packaging
# and validation tools.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev clang-14 libclang-rt-14-dev
               xvfb xauth x11-utils dpkg-dev file desktop-file-utils appstream)
