#!/usr/bin/env bash
# The window against the CLI on one tree: the unattended search (/F TREE /S /Q /C) and
# gemelloscan-cli, side by side (wall time and peak memory, medians of RUNS), then the latency
# probe: the longest time the window leaves events unanswered during a search and a sort.
# Usage: bench/window.sh [TREE]   TREE: N250k (default) or N1M, made by bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-3}
source bench/common.sh gemelloscan gemelloscan-cli gemelloscan-window-latency
TREE="$ROOT/${1:-N250k}"
[ -f "$TREE/.done" ] || { echo "make the tree first: bench/run.sh ${1:-N250k}" >&2; exit 2; }

# No size floor, no checksum cache: as the CLI runs.
scratch_settings 'Fminsize.Text='

measure() { # label command...
    local label=$1
    shift
    for _ in $(seq "$RUNS"); do
        /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -1
    done | sort -n | awk -v l="$label" '{t[NR]=$1; m[NR]=$2} END {i=int((NR+1)/2); printf "%s: %.2f s, %.1f MiB (median of %d)\n", l, t[i], m[i]/1024, NR}'
}
measure window build-bench/src/app/gemelloscan /F "$TREE" /S /Q /C
measure cli build-bench/src/cli/gemelloscan-cli -q "$TREE"
# Its notes on long waits go to standard error; Qt's own chatter is dropped.
build-bench/bench/window/gemelloscan-window-latency "$TREE" 2> >(grep -E '^(unanswered|event)' >&2)
