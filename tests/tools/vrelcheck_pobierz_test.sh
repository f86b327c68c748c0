#!/usr/bin/env bash
# Checks "vrelcheck pobierz" against the tests' HTTP server: a whole catalogue
# is downloaded and read; a missing, cut or damaged one leaves the old
# katalog.kat byte for byte, and the line and exit code say so; so does a
# catalogue with bytes after its end and a whole data file.
set -euo pipefail
vrelcheck=$1
fixtures=$2
serwer_http=$3
tmp=$(mktemp -d)
pid=
sprzatnij() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap sprzatnij EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$tmp/serwer" "$tmp/program"
cp "$fixtures/katalog.kat" "$tmp/serwer/dobry.kat"
{ printf 'g'; head -c 4000 /dev/zero | tr '\0' '\377'; } > "$tmp/serwer/smieci.kat"
{ cat "$fixtures/katalog.kat"; printf 'x'; } > "$tmp/serwer/ogon.kat"
cp "$fixtures/mala.skv" "$tmp/serwer/dane.skv"
printf 'stary' > "$tmp/program/katalog.kat"

coproc SERWER { exec /usr/bin/python3 "$serwer_http" "$tmp/serwer"; }
pid=$SERWER_PID
read -r -t 10 port <&"${SERWER[0]}" || fail "the server did not start"

for sciezka in /brak.kat /ciety/dobry.kat /pliki/smieci.kat /pusty /pliki/ogon.kat /pliki/dane.skv; do
    adres="http://127.0.0.1:$port$sciezka"
    set +e
    out=$("$vrelcheck" pobierz "$adres" "$tmp/program" 2>/dev/null); rc=$?
    set -e
    [ "$rc" = 1 ] && [ "$out" = "Błąd odczytu pliku $adres" ] || fail "$sciezka: $rc $out"
    [ "$(cat "$tmp/program/katalog.kat")" = "stary" ] || fail "$sciezka changed katalog.kat"
done
[ "$(ls -A "$tmp/program")" = "katalog.kat" ] || fail "a temporary file was left behind"

adres="http://127.0.0.1:$port/pliki/dobry.kat"
out=$("$vrelcheck" pobierz "$adres" "$tmp/program") || fail "a whole catalogue: $out"
[ "$out" = "Odczytano $adres" ] || fail "a whole catalogue: $out"
cmp -s "$fixtures/katalog.kat" "$tmp/program/katalog.kat" || fail "the downloaded catalogue differs"
echo "vrelcheck pobierz: all checks passed"
