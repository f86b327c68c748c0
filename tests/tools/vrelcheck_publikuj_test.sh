#!/usr/bin/env bash
# Checks vrelcheck publikuj: the six files of the small fixture's site with
# its log, both documents well-formed, a missing output folder (error lines,
# exit 1), a damaged data file (blad 1) and the usage.
set -euo pipefail
vrelcheck=$1
ziarna=$2
szablony=$(dirname "$vrelcheck")/vrelinternet/src
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$tmp/dst"
out=$("$vrelcheck" publikuj "$ziarna/mala.skv" "$tmp/dst") || fail "publikuj: exit $?"
[ "$(printf '%s\n' "$out" | tail -n1)" = "Pliki zostały skompletowane do wysyłki." ] || fail "last line: $out"
[ "$(printf '%s\n' "$out" | grep -c '^Skopiowano ')" = 4 ] || fail "copies: $out"
[ "$(printf '%s\n' "$out" | grep -c '^Utworzono ')" = 2 ] || fail "documents: $out"
strona=$(printf '%s\n' "$out" | head -n1 | sed "s|^Skopiowano $tmp/dst/||")
cmp -s "$szablony/vrel.html" "$tmp/dst/$strona" || fail "the page $strona"
for f in vrel.js vrel.ico; do cmp -s "$szablony/$f" "$tmp/dst/$f" || fail "$f"; done
[ -s "$tmp/dst/vrel.css" ] || fail "vrel.css"
for f in info.xml dane.xml; do xmllint --noout "$tmp/dst/$f" || fail "$f not well-formed"; done
[ "$(ls "$tmp/dst" | wc -l)" = 6 ] || fail "other files: $(ls "$tmp/dst")"

set +e
out=$("$vrelcheck" publikuj "$ziarna/mala.skv" "$tmp/brak"); rc=$?
set -e
[ "$rc" = 1 ] || fail "missing folder: exit $rc"
[ "$(printf '%s\n' "$out" | grep -c '^Błąd: ')" = 6 ] || fail "missing folder: $out"
[ ! -e "$tmp/brak" ] || fail "the output folder was created"

head -c 100 "$ziarna/mala.skv" > "$tmp/ciety.skv"
set +e
out=$("$vrelcheck" publikuj "$tmp/ciety.skv" "$tmp/dst"); rc=$?
set -e
[ "$rc" = 1 ] && [ "$out" = "blad 1" ] || fail "cut file: $rc $out"

set +e
"$vrelcheck" publikuj "$ziarna/mala.skv" 2>/dev/null; rc=$?
set -e
[ "$rc" = 2 ] || fail "usage: $rc"
echo "vrelcheck publikuj: all checks passed"
