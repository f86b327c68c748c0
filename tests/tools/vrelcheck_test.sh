#!/usr/bin/env bash
# Checks vrelcheck against the fixtures: the description of a file, a save
# that gives the same bytes back, refusals of damaged files, and its usage.
set -euo pipefail
vrelcheck=$1
fixtures=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$vrelcheck" info "$fixtures/mala.skv")
[ "$out" = "wersja=g ksiazki=2 czytelnicy=2 wypozyczenia=1 slowniki=0,1,0,0,3,1,3,3,0,0,0,3" ] || fail "info: $out"

"$vrelcheck" zapisz "$fixtures/mala.skv" "$tmp/kopia.skv"
cmp -s "$fixtures/mala.skv" "$tmp/kopia.skv" || fail "a saved file differs from the file read"

"$vrelcheck" katalog "$fixtures/mala.skv" "$tmp/katalog.kat"
cmp -s "$fixtures/katalog.kat" "$tmp/katalog.kat" || fail "the catalogue file differs"

# a catalogue file has no window states: the library program refuses it
set +e
out=$("$vrelcheck" info "$tmp/katalog.kat"); rc=$?
set -e
[ "$rc" = 1 ] && [ "$out" = "blad 1" ] || fail "catalogue as data file: $rc $out"

# cut at many offsets, and a huge count of holdings
size=$(stat -c %s "$fixtures/mala.skv")
for ((n = 0; n < size; n += 97)); do
    head -c "$n" "$fixtures/mala.skv" > "$tmp/ciety.skv"
    set +e
    out=$("$vrelcheck" info "$tmp/ciety.skv"); rc=$?
    set -e
    [ "$rc" = 1 ] && [ "$out" = "blad 1" ] || fail "cut at $n: $rc $out"
done
{ printf 'g\xff\xff\xff\x7f'; tail -c +6 "$fixtures/mala.skv"; } > "$tmp/ogromny.skv"
set +e
out=$("$vrelcheck" info "$tmp/ogromny.skv"); rc=$?
set -e
[ "$rc" = 1 ] && [ "$out" = "blad 1" ] || fail "huge count: $rc $out"

# a wrong letter: error 3, then error 1 is the last one shown
{ printf 'h'; tail -c +2 "$fixtures/mala.skv"; } > "$tmp/litera.skv"
set +e
out=$("$vrelcheck" info "$tmp/litera.skv"); rc=$?
set -e
[ "$rc" = 1 ] && [ "$out" = "blad 1" ] || fail "wrong letter: $rc $out"
# without arguments: every subcommand that the README documents or main
# knows, and the code of a wrong command line
zrodla=$(dirname "$0")/../..
set +e
"$vrelcheck" > "$tmp/out" 2> "$tmp/uzycie"; rc=$?
set -e
[ "$rc" = 2 ] && [ ! -s "$tmp/out" ] || fail "no arguments: $rc $(cat "$tmp/out")"
polecenia=$({ grep -o 'vrelcheck [a-z-]*' "$zrodla/README.md" | cut -d' ' -f2
              grep -o 'polecenie == "[a-z-]*"' "$zrodla/tests/tools/vrelcheck.cpp" | cut -d'"' -f2; } | sort -u)
[ "$(echo "$polecenia" | wc -l)" -ge 11 ] || fail "subcommands found: $polecenia"
for p in $polecenia; do
    grep -Eq "(vrelcheck|\|) $p( |$)" "$tmp/uzycie" || fail "usage without $p: $(cat "$tmp/uzycie")"
done
echo "vrelcheck: all checks passed"
