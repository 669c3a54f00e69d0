#!/usr/bin/env bash
# The restored window under a real window manager: in a virtual X server of
# its own with openbox, the program opens maximized, is restored with wmctrl,
# and its outer frame must stand at 186,167 and measure 1092 x 673.
# Exits 77 (skipped) when the X server or a tool is missing.
set -u
program=$1
for tool in Xvfb openbox wmctrl xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# Polls a command for up to ten seconds.
wait_for() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
wait_for test -s "$work/display" || { echo "the X server did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# The window manager's settings and caches go to the temporary folder.
export HOME=$work XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for wmctrl -m || { echo "openbox did not start"; exit 1; }

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pids+=($!)
title='Qor - Funzione'
window_id() { wmctrl -l | awk -v t="$title" 'index($0, t) { print $1; exit }'; }
has_window() { [ -n "$(window_id)" ]; }
wait_for has_window || { echo "the window did not appear"; exit 1; }
id=$(window_id)
maximized() { xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
wait_for maximized || { echo "the window did not open maximized"; exit 1; }

wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz

# The outer frame: the client's place and size with the frame's extents.
outer() {
    local x y w h left right top bottom
    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $NF }')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $NF }')
    w=$(xwininfo -id "$id" | awk '/  Width:/ { print $NF }')
    h=$(xwininfo -id "$id" | awk '/  Height:/ { print $NF }')
    echo "$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))" \
         "(frame extents $left, $right, $top, $bottom)"
}
expected="186,167 1092x673"
restored() { ! maximized && outer | grep -q "^$expected "; }
if wait_for restored; then
    echo "restored outer frame: $(outer)"
    exit 0
fi
echo "restored outer frame: $(outer), expected $expected"
exit 1
