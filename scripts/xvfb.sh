# Sourced by the scripts and tests that start the program in a virtual X
# server: start_xvfb, wait_for_window and stop_session. Needs Xvfb and
# xwininfo (packages xvfb, x11-utils).

VARNEK_CAPTION='Qor - Funzione Y=f(x) su coordinate X logaritmiche '

xvfb_pid=
app_pid=

# start_xvfb WORKDIR: a new X server on a free display, exported as DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$1/display" 2>/dev/null &
    xvfb_pid=$!
    local _
    for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$1/display")"
}

# wait_for_window: waits up to 30 s for the main window of the program
# started as $app_pid and prints its window id; fails when the program ends
# first or no window of that exact name shows.
wait_for_window() {
    local _ id
    for _ in $(seq 150); do
        id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$VARNEK_CAPTION\"" | awk 'NR == 1 { print $1 }')
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || { echo "varnek ended before its window showed" >&2; return 1; }
        sleep 0.2
    done
    echo "no window named \"$VARNEK_CAPTION\" within 30 s" >&2
    return 1
}

# Ends the program and the X server, whichever were started. Runs from EXIT
# traps, under set -e: a process that has already ended is no failure.
stop_session() {
    local pid
    for pid in "$app_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    app_pid=
    xvfb_pid=
}
