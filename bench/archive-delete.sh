#!/usr/bin/env bash
# The archive browser deleting 10 members of a 100 MB archive (100 members of 1 MiB of random
# data, stored), every tenth member, so that nine tenths of the archive are written again: the
# time from the command to the page showing the archive as it now is, and the longest time the
# window left a 10 ms timer unanswered meanwhile (offscreen), without and with the Trash; then
# `zip -d` of the same members from the same archive. Medians of RUNS (default 5), cases taking
# turns, each on a fresh copy of the archive in the page cache.
# Usage: bench/archive-delete.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGEMELLOSCAN_TESTS=OFF >/dev/null
cmake --build build-bench --target gemelloscan-archive-delete-latency >/dev/null
PROBE="$PWD/build-bench/bench/window/gemelloscan-archive-delete-latency"
ROOT=${BENCH_ROOT:-/tmp/gemelloscan-bench}
RUNS=${RUNS:-5}
ARCHIVE="$ROOT/archive-100M.zip"
mkdir -p "$ROOT"
[ -f "$ARCHIVE" ] || python3 - "$ARCHIVE" <<'PY'
import random, sys, zipfile
random.seed(20261215)
with zipfile.ZipFile(sys.argv[1] + ".part", "w", zipfile.ZIP_STORED) as z:
    for i in range(100):
        z.writestr("data/m%03d.bin" % i, random.randbytes(1 << 20))
import os
os.rename(sys.argv[1] + ".part", sys.argv[1])
PY
MEMBERS=()
for i in $(seq 5 10 95); do MEMBERS+=("data/m$(printf %03d "$i").bin"); done

SCRATCH=$(mktemp -d "$ROOT/archive-delete.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
export XDG_DATA_HOME="$SCRATCH/share" QT_QPA_PLATFORM=offscreen
fresh() { # a copy of the archive, read once so it is in the page cache
    rm -rf "$SCRATCH/a.zip" "$XDG_DATA_HOME"
    cp "$ARCHIVE" "$SCRATCH/a.zip"
    cat "$SCRATCH/a.zip" >/dev/null
}
for r in $(seq "$RUNS"); do
    fresh
    "$PROBE" "$SCRATCH/a.zip" "${MEMBERS[@]}" 2>/dev/null | sed 's/^/browser: /' >>"$SCRATCH/browser"
    fresh
    "$PROBE" --trash "$SCRATCH/a.zip" "${MEMBERS[@]}" 2>/dev/null | sed 's/^/browser: /' >>"$SCRATCH/trash"
    fresh
    start=$(date +%s%N)
    zip -q -d "$SCRATCH/a.zip" "${MEMBERS[@]}"
    echo "zip -d: $((($(date +%s%N) - start) / 1000000)) ms" >>"$SCRATCH/zip"
done
median() { # file: the median of each number before " ms" in its lines
    python3 - "$1" <<'PY'
import re, statistics, sys
lines = open(sys.argv[1]).read().splitlines()
figures = [[int(n) for n in re.findall(r"(\d+) ms", line)] for line in lines]
medians = [statistics.median(f[i] for f in figures) for i in range(len(figures[0]))]
text = lines[0]
for old, new in zip(re.findall(r"\d+ ms", text), medians):
    text = text.replace(old, "%g ms" % new, 1)
print(text + " (median of %d; longest unanswered in each run: %s)" % (len(lines), ", ".join(str(f[-1]) for f in figures)) if len(figures[0]) > 1 else text + " (median of %d)" % len(lines))
PY
}
median "$SCRATCH/browser"
median "$SCRATCH/trash"
median "$SCRATCH/zip"
