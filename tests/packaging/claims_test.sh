#!/usr/bin/env bash
# The desktop entry takes a file and claims the project files' type, and the
# metainfo provides that type, so that a file manager opens a project with
# the program.
set -euo pipefail
desktop=$1
metainfo=$2
fail() { echo "$*"; exit 1; }

grep -qxF 'Exec=varnek %f' "$desktop" || fail "Exec takes no file"
grep -qxF 'MimeType=application/x-varnek;' "$desktop" || fail "no MimeType"
grep -qF '<mediatype>application/x-varnek</mediatype>' "$metainfo" || fail "metainfo provides no mediatype"
echo "project files claimed"
