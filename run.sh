#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts the library program.
# The build is the one test.sh makes (scripts/budowa.sh): after either
# script the other rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps
source scripts/budowa.sh
zbuduj build
exec ./build/bin/_vrel_ "$@"
