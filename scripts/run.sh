#!/usr/bin/env bash
# Installs what is missing, builds, and starts Gemelloscan with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGEMELLOSCAN_TESTS=OFF
cmake --build build
exec build/src/app/gemelloscan "$@"
