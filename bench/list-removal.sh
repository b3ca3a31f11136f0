#!/usr/bin/env bash
# Rows leaving a long list in the window: "移除" of 150,000 marked rows of 200,000, and 10,000
# files deleted by another program under a 100,000-row list (time until the list shows it), each
# with the longest time the window left events unanswered. RUNS rounds (default 3), each case a
# fresh program; the files live under $BENCH_ROOT for the run.
# Usage: bench/list-removal.sh
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-3}
source bench/common.sh gemelloscan-list-removal
scratch_settings

for _ in $(seq "$RUNS"); do
    for case in remove outside; do
        # Its notes on long events go to standard error; Qt's own chatter is dropped.
        build-bench/bench/window/gemelloscan-list-removal "$case" "$ROOT" 2> >(grep -E '^event' >&2)
    done
done
