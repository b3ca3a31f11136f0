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
    read -r seconds mib <<<"$(median_run "$@")"
    echo "$label: $seconds s, $mib MiB (median of $RUNS)"
}
measure window build-bench/src/app/gemelloscan /F "$TREE" /S /Q /C
measure cli build-bench/src/cli/gemelloscan-cli -q "$TREE"
# Its notes on long waits go to standard error; Qt's own chatter is dropped.
build-bench/bench/window/gemelloscan-window-latency "$TREE" 2> >(grep -E '^(unanswered|event)' >&2)
