#!/usr/bin/env bash
# Checks "vrelcheck zestawienie" and "vrelcheck wykres" on the small data
# file: the caption and header of every summary, one summary and one chart
# byte for byte (TAB after every cell, CR alone ending every line), and the
# exit codes of a file that cannot be read and of arguments out of range.
set -euo pipefail
vrelcheck=$1
fixtures=$2
fail() { echo "FAIL: $*"; exit 1; }
plik=$fixtures/mala.skv

declare -A tytuly=(
    [19]=" Wydawnictwa" [20]=" Typy książek, czasopism, inne wydawnictwa" [21]=" Osoby odpowiedzialne"
    [22]=" Formy nabycia" [23]=" Powody kasacji" [24]=" Czytelnictwo w placówkach"
    [25]=" Czytelnictwo w oddziałach" [26]=" Typy czytelników w bibliotece")
for rodzaj in "${!tytuly[@]}"; do
    out=$("$vrelcheck" zestawienie "$plik" "$rodzaj" | head -c 200 | tr '\r' '\n' | head -1)
    [ "$out" = "${tytuly[$rodzaj]}"$'\t' ] || fail "caption of $rodzaj: $out"
done

oczekiwane=$(printf ' Typy czytelników w bibliotece\t\rTyp czytelnika\tLiczba\tWypożyczenia\tW czytaniu\t\rNauczyciel\t0\t0\t0\t\rPracownik\t0\t0\t0\t\rUczeń\t0\t0\t0\t\rR A Z E M\t0\t0\t0\t\r' | od -c)
out=$("$vrelcheck" zestawienie "$plik" 26 | od -c)
[ "$out" = "$oczekiwane" ] || fail "summary 26: $out"

oczekiwane=$(printf 'Liczba wypożyczeń książek \t\r0\t1\t\r1\t1\t\r2\t0\t\r3\t0\t\r4\t0\t\r5\t0\t\r6\t0\t\r7\t0\t\r8\t0\t\r9\t0\t\r10+\t0\t\r' | od -c)
out=$("$vrelcheck" wykres "$plik" 3 | od -c)
[ "$out" = "$oczekiwane" ] || fail "chart 3: $out"

# no classes: the first chart opens no window and copies nothing
out=$("$vrelcheck" wykres "$plik" 1)
[ -z "$out" ] || fail "chart 1 without classes: $out"

set +e
out=$("$vrelcheck" wykres "$fixtures/brak.skv" 2); rc=$?
[ "$rc" = 1 ] && [ "$out" = "blad 1" ] || fail "missing file: $rc $out"
for zle in "zestawienie $plik 18" "zestawienie $plik 27" "wykres $plik 0" "wykres $plik 7" "wykres $plik x"; do
    # shellcheck disable=SC2086
    "$vrelcheck" $zle > /dev/null 2>&1; rc=$?
    [ "$rc" = 2 ] || fail "$zle: exit $rc"
done
set -e
echo OK
