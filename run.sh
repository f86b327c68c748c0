#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the library program.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec ./build/bin/_vrel_ "$@"
