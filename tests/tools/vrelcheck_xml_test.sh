#!/usr/bin/env bash
# Checks vrelcheck xml: both exports of the small fixture byte for byte and
# valid against their own type definition, the refusal of a damaged file,
# an output that cannot be written, and the usage.
set -euo pipefail
vrelcheck=$1
ziarna=$2
xml=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for co in ksiazki czytelnicy; do
    "$vrelcheck" xml "$ziarna/mala.skv" "$co" "$tmp/$co.xml" || fail "$co: exit $?"
    cmp -s "$xml/mala_$co.xml" "$tmp/$co.xml" || fail "$co: the export differs from the fixture"
    xmllint --valid --noout "$tmp/$co.xml" || fail "$co: not valid"
done

# an older export stays when the new one cannot be written in its place
mkdir "$tmp/katalog.xml"
set +e
out=$("$vrelcheck" xml "$ziarna/mala.skv" ksiazki "$tmp/katalog.xml"); rc=$?
set -e
[ "$rc" = 1 ] && [ "$out" = "blad 2" ] || fail "unwritable output: $rc $out"
set +e
out=$("$vrelcheck" xml "$ziarna/mala.skv" czytelnicy "$tmp/brak/czytelnicy.xml"); rc=$?
set -e
[ "$rc" = 1 ] && [ "$out" = "blad 2" ] || fail "missing folder: $rc $out"
[ -z "$(ls -A "$tmp/katalog.xml")" ] || fail "a temporary file was left behind"

head -c 100 "$ziarna/mala.skv" > "$tmp/ciety.skv"
set +e
out=$("$vrelcheck" xml "$tmp/ciety.skv" ksiazki "$tmp/x.xml"); rc=$?
set -e
[ "$rc" = 1 ] && [ "$out" = "blad 1" ] || fail "cut file: $rc $out"
[ ! -e "$tmp/x.xml" ] || fail "a cut file gave an export"

set +e
"$vrelcheck" xml "$ziarna/mala.skv" ksiazkix "$tmp/x.xml" 2>/dev/null; rc=$?
set -e
[ "$rc" = 2 ] || fail "usage: $rc"
echo "vrelcheck xml: all checks passed"
