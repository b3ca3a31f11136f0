#!/usr/bin/env bash
# A saved result list of about a million rows opened again, with its check against the disk,
# against a warm re-search of the same tree with the checksum cache: in the CLI (--load-results
# against --cache-file, taking turns) and in the window (the list opened through the File menu's
# command, against the unattended search /F TREE /S /Q /C with the cache file on), wall time and
# peak memory.
# Usage: bench/saved-list.sh   (the tree R1M: 1,030,000 small files, 70% of them copies)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-3}
source bench/common.sh gemelloscan gemelloscan-cli gemelloscan-open-list
TREE="$ROOT/R1M"
if [ ! -f "$TREE/.done" ]; then
    rm -rf "$TREE"
    python3 bench/make_tree.py "$TREE" --preset N --files 1030000 --copies 0.7 --seed 15 >/dev/null
    touch "$TREE/.done"
fi
find "$TREE" -type f -exec cat {} + >/dev/null
CACHE="$OUT/r1m-cache.dat"
LIST="$OUT/r1m.gsresults"
rm -f "$CACHE"
"$GS" -q --cache-file "$CACHE" "$TREE" >/dev/null
"$GS" -q --cache-file "$CACHE" --save-results "$LIST" "$TREE" >/dev/null
rows=$(python3 -c "import json,sys; print(len(json.load(open(sys.argv[1]))['rows']))" "$LIST")
echo "the list: $rows rows, $(($(stat -c %s "$LIST") / 1048576)) MiB"

rounds saved-cli "$GS -q --cache-file $CACHE $TREE" "$GS -q --load-results $LIST"
read -r -a m <<<"$(median_of "$OUT"/saved-cli.*.json)"
search_mem=$(peak_kib "$GS" -q --cache-file "$CACHE" "$TREE")
open_mem=$(peak_kib "$GS" -q --load-results "$LIST")

# The window: the cache file where the window keeps it, made by a first search.
scratch_settings 'Fminsize.Text=' 'CB_cachecrc.Checked=True' 'CB_keepcrc.Checked=True'
export XDG_CACHE_HOME="$XDG_CONFIG_HOME/cache" XDG_STATE_HOME="$XDG_CONFIG_HOME/state"
build-bench/src/app/gemelloscan /F "$TREE" /S /Q /C >/dev/null 2>&1
window() { # label command...
    local label=$1
    shift
    read -r seconds mib <<<"$(median_run "$@")"
    echo "| window | $label | $seconds | $mib |"
}
echo "| where | case | median wall time (s) | peak memory (MiB) |"
echo "|---|---|---|---|"
echo "| CLI | warm re-search with the cache file | ${m[0]} | $((search_mem / 1024)) |"
echo "| CLI | --load-results, checked against the disk | ${m[1]} | $((open_mem / 1024)) |"
window "warm re-search with the cache file (/F /S /Q /C)" build-bench/src/app/gemelloscan /F "$TREE" /S /Q /C
window "the list opened (start, open, check, show, quit)" build-bench/bench/window/gemelloscan-open-list "$LIST"
build-bench/bench/window/gemelloscan-open-list "$LIST" 2>/dev/null
