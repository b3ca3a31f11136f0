#!/usr/bin/env bash
# Installs what is missing, builds from scratch with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
rm -rf build-test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGEMELLOSCAN_WERROR=ON
cmake --build build-test
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The tests compare the Chinese texts; the harness says so for each test too.
export GEMELLOSCAN_LANGUAGE=zh
ctest --test-dir build-test --output-on-failure
