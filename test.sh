#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# VELMORA_SANITIZE=1 ./test.sh does the same with the address and
# undefined-behaviour sanitizers, in a build folder of its own (build-sanitize).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps
budowa=build
opcje=()
if [ "${VELMORA_SANITIZE:-0}" = 1 ]; then
    budowa=build-sanitize
    opcje=(-DVELMORA_SANITIZE=ON)
    # Caches that libraries keep for the whole process are not leaks of ours.
    export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1"
fi
cmake -S . -B "$budowa" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON "${opcje[@]}"
cmake --build "$budowa" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; a headless run may have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
fi
ctest --test-dir "$budowa" --output-on-failure -j"$(nproc)"
