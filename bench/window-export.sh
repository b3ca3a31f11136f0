#!/usr/bin/env bash
# The window's export of a long list to HTML: the command's time, the memory before it and its
# peak during it, and the longest time the window left events unanswered meanwhile, in RUNS
# runs, and the whole process's wall time beside it (not its peak: the probe resets the
# kernel's peak before the export, and /usr/bin/time reads that one too).
# Usage: bench/window-export.sh [ROWS]   ROWS: 200000 by default
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGEMELLOSCAN_TESTS=OFF >/dev/null
cmake --build build-bench --target gemelloscan-window-export >/dev/null
ROWS=${1:-200000}
RUNS=${RUNS:-5}

# Scratch settings, and the export written beside them.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/share" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME/Tovrel"
printf '[Settings]\nCB_warnexit.Checked=False\nCB_cachecrc.Checked=False\n' >"$XDG_CONFIG_HOME/Tovrel/Gemelloscan.conf"
for _ in $(seq "$RUNS"); do
    rm -f "$scratch/list.htm"
    /usr/bin/time -f 'whole process: %e s' \
        build-bench/bench/window/gemelloscan-window-export "$scratch/list.htm" "$ROWS" 2> >(grep -E '^whole' >&2)
done
sha256sum "$scratch/list.htm" | cut -c1-16
