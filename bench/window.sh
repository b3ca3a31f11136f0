#!/usr/bin/env bash
# The window against the CLI on one tree: the unattended search (/F TREE /S /Q /C) and
# gemelloscan-cli, side by side (wall time and peak memory, medians of RUNS), then the latency
# probe: the longest time the window leaves events unanswered during a search and a sort.
# Usage: bench/window.sh [TREE]   TREE: N250k (default) or N1M, made by bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGEMELLOSCAN_TESTS=OFF >/dev/null
cmake --build build-bench --target gemelloscan gemelloscan-cli gemelloscan-window-latency >/dev/null
ROOT=${BENCH_ROOT:-/tmp/gemelloscan-bench}
TREE="$ROOT/${1:-N250k}"
RUNS=${RUNS:-3}
[ -f "$TREE/.done" ] || { echo "make the tree first: bench/run.sh ${1:-N250k}" >&2; exit 2; }

# Scratch settings: no question at exit, no size floor, no checksum cache (the CLI keeps none).
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_DATA_HOME="$XDG_CONFIG_HOME/share"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
mkdir -p "$XDG_CONFIG_HOME/Tovrel"
printf '[Settings]\nCB_warnexit.Checked=False\nCB_cachecrc.Checked=False\nFminsize.Text=\n' \
    >"$XDG_CONFIG_HOME/Tovrel/Gemelloscan.conf"
export QT_QPA_PLATFORM=offscreen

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
