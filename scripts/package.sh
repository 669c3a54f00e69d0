# Sourced by the package test and scripts/install-check.

# build_package BUILD_DIR OUT_DIR: builds the Debian package from a configured
# and built tree into OUT_DIR and prints the package's path.
build_package() {
    if ! (cd "$2" && cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2/cpack.log" 2>&1); then
        cat "$2/cpack.log" >&2
        return 1
    fi
    ls "$2"/varnek_*.deb
}
