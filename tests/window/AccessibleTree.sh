#!/usr/bin/env bash
# Runs PROGRAM in a virtual X server of its own with a private session bus
# and accessibility bus, and lists its accessibility tree as a screen reader
# reads it (AccessibleTree.py, with the steps given after the program).
# Exits 77 (skipped) when the X server, the buses or the client are missing.
# Usage: AccessibleTree.sh PROGRAM WALKER [STEP...]
set -u
program=$1
walker=$2
shift 2
python=/usr/bin/python3  # Debian's, which has the D-Bus module
for tool in Xvfb dbus-daemon "$python"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
"$python" -c 'import dbus' 2>/dev/null || { echo "skipped: python3-dbus is not installed"; exit 77; }

# start_xvfb and stop_session
source "$(dirname "$0")/../../scripts/xvfb.sh"
work=$(mktemp -d)
bus_pid=
cleanup() {
    stop_session
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null  # the accessibility bus and registry end with it
        wait "$bus_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" || exit 1

# A bus socket of this run's own; the program's settings go to the folder too.
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work
dbus-daemon --session --nofork --address="unix:dir=$XDG_RUNTIME_DIR" --print-address=3 \
    3>"$work/bus" 2>/dev/null &
bus_pid=$!
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || { echo "the session bus did not start"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
# Asking for the accessibility bus starts it, with the registry.
a11y=$("$python" -c '
import dbus
bus = dbus.SessionBus()
print(bus.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
    dbus_interface="org.a11y.Bus", timeout=10))') || { echo "no accessibility bus"; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!
"$python" "$walker" "$a11y" "$app_pid" "$@"
