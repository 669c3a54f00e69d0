#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, with no window manager and
# no other client. Exits 77 (skipped) when the X server is missing.
set -u
command -v Xvfb >/dev/null || { echo "skipped: Xvfb is not installed"; exit 77; }

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    test -s "$work/display" && break
    sleep 0.1
done
test -s "$work/display" || { echo "the X server did not start"; exit 1; }
DISPLAY=":$(cat "$work/display")" "$@"
