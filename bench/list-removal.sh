#!/usr/bin/env bash
# Rows leaving a long list in the window: "移除" of 150,000 marked rows of 200,000, and 10,000
# files deleted by another program under a 100,000-row list (time until the list shows it), each
# with the longest time the window left events unanswered. RUNS rounds (default 3), each case a
# fresh program; the files live under $BENCH_ROOT for the run.
# Usage: bench/list-removal.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGEMELLOSCAN_TESTS=OFF >/dev/null
cmake --build build-bench --target gemelloscan-list-removal >/dev/null
ROOT=${BENCH_ROOT:-/tmp/gemelloscan-bench}
RUNS=${RUNS:-3}
mkdir -p "$ROOT"

# Scratch settings, as bench/window.sh: no question at exit, no checksum cache.
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_DATA_HOME="$XDG_CONFIG_HOME/share"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
mkdir -p "$XDG_CONFIG_HOME/Tovrel"
printf '[Settings]\nCB_warnexit.Checked=False\nCB_cachecrc.Checked=False\n' \
    >"$XDG_CONFIG_HOME/Tovrel/Gemelloscan.conf"
export QT_QPA_PLATFORM=offscreen

for _ in $(seq "$RUNS"); do
    for case in remove outside; do
        # Its notes on long events go to standard error; Qt's own chatter is dropped.
        build-bench/bench/window/gemelloscan-list-removal "$case" "$ROOT" 2> >(grep -E '^event' >&2)
    done
done
