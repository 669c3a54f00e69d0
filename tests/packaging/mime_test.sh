#!/usr/bin/env bash
# Registers the project files' type in a MIME database of its own, without a
# warning, and checks that the database knows the type by a name's ending and
# by a project's first line.
set -euo pipefail
package_file=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

mkdir -p "$work/mime/packages"
cp "$package_file" "$work/mime/packages/"
XDG_DATA_DIRS="$work:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
    "$(dirname "$0")/validate.sh" update-mime-database "$work/mime" || fail "update-mime-database complained"
grep -qxF 'application/x-varnek:*.varnek' "$work/mime/globs" || fail "no glob *.varnek"
grep -qxF 'application/x-varnek text/plain' "$work/mime/subclasses" || fail "not a kind of text/plain"
grep -qaF 'Varnek progetto ' "$work/mime/magic" || fail "no magic for the first line"
grep -qF 'Progetto di Varnek' "$work/mime/application/x-varnek.xml" || fail "no Italian comment"
echo "application/x-varnek registered"
