#!/usr/bin/env bash
# The fuzz targets of the readers of outside input, built with clang's
# libFuzzer and the sanitizers (VELMORA_SANITIZE) in a build folder of their own.
#   fuzz.sh SOURCE_DIR BUILD_DIR
#       configures that folder and builds every target (with at most
#       VELMORA_JOBS jobs, as test.sh builds, and never more than 6);
#   fuzz.sh SOURCE_DIR BUILD_DIR TARGET SECONDS SEED_DIR...
#       fuzzes one built target for a while, from the files of the seed
#       folders (copied into BUILD_DIR/korpus/TARGET, where the corpus grows);
#       an input that fails is kept in BUILD_DIR/artefakty/.
set -euo pipefail
zrodla=$1
budowa=$2
if [ $# -eq 2 ]; then
    cmake -S "$zrodla" -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
    rdzenie=${VELMORA_JOBS:-$(nproc)}
    cmake --build "$budowa" -j"$((rdzenie < 6 ? rdzenie : 6))"
    exit 0
fi
cel=$3
sekundy=$4
shift 4
korpus="$budowa/korpus/$cel"
mkdir -p "$korpus" "$budowa/artefakty"
for ziarna in "$@"; do
    find "$ziarna" -maxdepth 1 -type f -exec cp -t "$korpus" {} +
done
export LSAN_OPTIONS="suppressions=$zrodla/tests/fuzz/lsan.supp:print_suppressions=0"
"$budowa/bin/$cel" "$korpus" -max_total_time="$sekundy" -max_len=20000 \
  -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 -seed=2025 -print_final_stats=1 \
  -artifact_prefix="$budowa/artefakty/$cel-"
