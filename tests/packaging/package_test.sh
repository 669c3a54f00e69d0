#!/usr/bin/env bash
# Builds the Debian package, installs it with dpkg, starts the installed
# program in a virtual X server, waits for its window with the expected
# caption, then ends it and removes the package again.
set -euo pipefail
build_dir=$1
caption='Qor - Funzione Y=f(x) su coordinate X logaritmiche '

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    "${sudo[@]}" dpkg -r varnek >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/varnek_*.deb)
echo "package: $(basename "$deb")"
depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Depends lacks Qt"; exit 1; }
contents=$(dpkg-deb --contents "$deb")
for f in usr/bin/varnek usr/share/applications/org.varnek.Varnek.desktop \
         usr/share/metainfo/org.varnek.Varnek.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.varnek.Varnek.svg; do
    grep -q " \./$f\$" <<<"$contents" || { echo "package lacks $f"; exit 1; }
done

"${sudo[@]}" dpkg -i "$deb" >/dev/null
[ -x /usr/bin/varnek ] || { echo "varnek not installed"; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

QT_QPA_PLATFORM=xcb /usr/bin/varnek &
app_pid=$!
for _ in $(seq 150); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$caption\""; then
        echo "window up: \"$caption\""
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=
        exit 0
    fi
    kill -0 "$app_pid" 2>/dev/null || { echo "varnek exited early"; exit 1; }
    sleep 0.2
done
echo "no window titled \"$caption\" within 30 s"
exit 1
