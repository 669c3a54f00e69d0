#!/usr/bin/env bash
# Renders a manual page as man does, and fails when it cannot or when troff
# warns of anything.
set -uo pipefail
warnings=$(man --warnings -l "$1" 2>&1 >/dev/null) || { printf '%s\n' "$warnings"; exit 1; }
[ -z "$warnings" ] || { printf '%s\n' "$warnings"; exit 1; }
echo "$1 renders without warnings"
