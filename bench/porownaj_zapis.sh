#!/bin/sh
# Reading and writing the data file as a process, side by side in one run with
# `sqlite3 .dump` of a database holding the same rows and `cp` of the file:
#   bench/porownaj_zapis.sh [BUILD_DIR] [RUNS]
# Needs sqlite3 on the PATH and the targets generuj_biblioteke and vrelcheck
# built. Every command writes its output into a file of the same folder; only
# vrelcheck zapisz flushes it to disk (as the program's save does). Prints the
# times in milliseconds of every run, then the peak memory of vrelcheck info
# against the file's size.
set -eu
BUILD=$(cd "${1:-build}" && pwd)
RUNS=${2:-5}
GEN=$BUILD/bench/generuj_biblioteke
VREL=$BUILD/bin/vrelcheck
DIR=$(mktemp -d /tmp/porownaj_zapis.XXXXXX)
trap 'rm -rf "$DIR"' EXIT

"$GEN" "$DIR/dane.skv" "$DIR/wiersze.sql"
sqlite3 "$DIR/dane.db" < "$DIR/wiersze.sql"
rm "$DIR/wiersze.sql"
sync

ms() {
    start=$(date +%s%N)
    "$@"
    echo $(( ($(date +%s%N) - start) / 1000000 ))
}

echo "plik: $(stat -c %s "$DIR/dane.skv") B, baza: $(stat -c %s "$DIR/dane.db") B"
echo "przebieg sqlite3_dump_ms cp_ms vrelcheck_zapisz_ms"
i=1
while [ "$i" -le "$RUNS" ]; do
    d=$(ms sh -c "sqlite3 '$DIR/dane.db' .dump > '$DIR/zrzut.sql'")
    c=$(ms cp "$DIR/dane.skv" "$DIR/kopia.skv")
    z=$(ms "$VREL" zapisz "$DIR/dane.skv" "$DIR/wynik.skv")
    echo "$i $d $c $z"
    i=$((i + 1))
done
cmp "$DIR/dane.skv" "$DIR/wynik.skv"
/usr/bin/time -f "vrelcheck info: szczyt pamięci %M KB" "$VREL" info "$DIR/dane.skv" > /dev/null
