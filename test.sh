#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
# The build is the one run.sh makes (scripts/budowa.sh): after either script
# the other rebuilds nothing. VELMORA_JOBS sets how many jobs build and test
# at once (every core by default).
# VELMORA_SANITIZE=1 ./test.sh does the same with the address and
# undefined-behaviour sanitizers, in a build folder of its own (build-sanitize).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps
source scripts/budowa.sh
budowa=build
opcje=()
if [ "${VELMORA_SANITIZE:-0}" = 1 ]; then
    budowa=build-sanitize
    opcje=(-DVELMORA_SANITIZE=ON)
    # Caches that libraries keep for the whole process are not leaks of ours.
    export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1"
fi
zbuduj "$budowa" "${opcje[@]}"
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; a headless run may have none. One made
# here goes when the script ends, however it ends.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
ctest --test-dir "$budowa" --output-on-failure -j"$zadania" --label-exclude pulpit
# The tests on a real desktop (Xvfb with openbox and fluxbox, weston with
# XWayland) each start an X server, a window manager or a compositor of
# their own: at most four run at once.
ctest --test-dir "$budowa" --output-on-failure -j"$(( zadania < 4 ? zadania : 4 ))" --label-regex pulpit
