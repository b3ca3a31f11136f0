#!/usr/bin/env bash
# The window's batch delete, Trash and move of every duplicate (all but the first of each set)
# against the CLI's same command, each on its own copy of the tree: the command's time, the
# longest time the window left events unanswered, and whether the same files are left.
# Usage: bench/window-delete.sh [TREE]   TREE: S (default), made by bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGEMELLOSCAN_TESTS=OFF >/dev/null
cmake --build build-bench --target gemelloscan-cli gemelloscan-window-delete >/dev/null
ROOT=${BENCH_ROOT:-/tmp/gemelloscan-bench}
TREE="$ROOT/${1:-S}"
[ -f "$TREE/.done" ] || { echo "make the tree first: bench/run.sh ${1:-S}" >&2; exit 2; }

# Scratch settings and Trash, on the tree's file system so the Trash is a rename.
scratch=$(mktemp -d "$ROOT/delete.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/share" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME/Tovrel"
printf '[Settings]\nCB_warnexit.Checked=False\nCB_cachecrc.Checked=False\nFminsize.Text=\n' \
    >"$XDG_CONFIG_HOME/Tovrel/Gemelloscan.conf"
cli=build-bench/src/cli/gemelloscan-cli
seconds() { /usr/bin/time -f '%e' "$@" 2>&1 >/dev/null | tail -1; }
left() { (cd "$1" && find . -type f ! -name .done | sort); }

for mode in delete trash move; do
    rm -rf "$scratch/w" "$scratch/c" "$scratch/wt" "$scratch/ct" "$XDG_DATA_HOME"
    cp -a "$TREE" "$scratch/w"
    cp -a "$TREE" "$scratch/c"
    sync
    build-bench/bench/window/gemelloscan-window-delete "$scratch/w" "$mode" "$scratch/wt" 2>/dev/null
    search=$(seconds "$cli" -q "$scratch/c")
    case $mode in
    delete) act=(--delete all-but-first) ;;
    trash) act=(--trash) ;;
    move) mkdir -p "$scratch/ct"; act=(--move-to "$scratch/ct") ;;
    esac
    total=$(seconds "$cli" -q --yes "${act[@]}" "$scratch/c")
    same=no
    cmp -s <(left "$scratch/w") <(left "$scratch/c") && same=yes
    echo "cli $mode: $total s with the search, the search alone $search s; same files left: $same"
done
