#!/usr/bin/env bash
# Checks the Debian package without installing it: builds it, reads its
# control fields and contents, asks apt whether it would install with its
# dependencies met, extracts it into a temporary folder and starts the
# extracted program in a virtual X server until its main window shows.
set -euo pipefail
build_dir=$1
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$scripts/xvfb.sh"
source "$scripts/package.sh"

work=$(mktemp -d)
trap 'stop_session; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

deb=$(build_package "$build_dir" "$work")
echo "package: $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = varnek ] || fail "Package is '$(field Package)'"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
echo "depends: $(field Depends)"
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')  # the package names alone
# The libraries dpkg-shlibdeps finds, and the font added by hand.
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-dejavu-core; do
    grep -qxF "$dependency" <<<"$depends" || fail "Depends lacks $dependency"
done

contents=$(dpkg-deb --contents "$deb")
examples=$(cd "$(dirname "$0")/../../data/esempi" && ls *.varnek)
for file in usr/bin/varnek usr/share/applications/org.varnek.Varnek.desktop \
            usr/share/metainfo/org.varnek.Varnek.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/org.varnek.Varnek.svg \
            usr/share/mime/packages/org.varnek.Varnek.xml usr/share/man/man1/varnek.1.gz \
            $(printf 'usr/share/varnek/esempi/%s ' $examples); do
    grep -q " \./$file\$" <<<"$contents" || fail "package lacks $file"
done

# A simulation needs no root and takes no lock; it fails when a dependency
# cannot be met.
apt-get --simulate -o Debug::NoLocking=1 install "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt would not install the package"; }
grep -E '^Inst varnek |varnek is already the newest version' "$work/apt.log" || { cat "$work/apt.log"; fail "apt's simulation does not install varnek"; }

dpkg-deb -x "$deb" "$work/root"
# The MIME package names the project files. The desktop entry claims them
# only once the window opens a project given on its command line.
share="$work/root/usr/share"
"$(dirname "$0")/mime_test.sh" "$share/mime/packages/org.varnek.Varnek.xml"
"$(dirname "$0")/manual_test.sh" "$share/man/man1/varnek.1.gz"
# The program may write caches; they go to the temporary folder.
export HOME="$work/home" XDG_CACHE_HOME="$work/home/.cache" XDG_CONFIG_HOME="$work/home/.config" \
       XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
start_xvfb "$work"
QT_QPA_PLATFORM=xcb "$work/root/usr/bin/varnek" &
app_pid=$!
window=$(wait_for_window)
echo "window $window up: \"$VARNEK_CAPTION\""
