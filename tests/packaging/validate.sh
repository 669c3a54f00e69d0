#!/usr/bin/env bash
# Runs a validator and fails on any error or warning it prints (hints and
# pedantic notes pass).
set -uo pipefail
out=$("$@" 2>&1)
rc=$?
printf '%s\n' "$out"
[ $rc -eq 0 ] || exit 1
! printf '%s\n' "$out" | grep -qiE '(^|[: ])(error|warning)[: ]|^[EW]: '
