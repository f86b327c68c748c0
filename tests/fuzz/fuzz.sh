#!/usr/bin/env bash
# Builds the data-file reader with clang's libFuzzer and sanitizers in a
# build folder of its own, then fuzzes it for a short while from the seed
# corpus. Usage: fuzz.sh SOURCE_DIR BUILD_DIR [SECONDS]
set -euo pipefail
zrodla=$1
budowa=$2
sekundy=${3:-60}
cmake -S "$zrodla" -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$budowa" --target fuzz_plik_danych -j"$(nproc)"
korpus="$budowa/korpus"
mkdir -p "$korpus"
cp "$zrodla"/tests/fixtures/ziarna/* "$korpus"/
"$budowa/bin/fuzz_plik_danych" "$korpus" -max_total_time="$sekundy" -max_len=20000 \
  -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 -seed=2025 -print_final_stats=1
