#!/usr/bin/env bash
# The whole removal command against jdupes': `--delete all-but-first --yes` and `jdupes -r -d -N`,
# each on a fresh copy of the tree (made, and written to disk, before every run), taking turns
# (RUNS rounds, default 5). Then the check: both leave the same number of files, every set listed
# before the removal has exactly one file left, and a search of what gemelloscan left finds no set.
# Usage: bench/delete.sh [TREE]   TREE: S (default), made by bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh gemelloscan-cli
NAME=${1:-S}
TREE="$ROOT/$NAME"
[ -f "$TREE/.done" ] || { echo "make the tree first: bench/run.sh $NAME" >&2; exit 2; }
COPY="$ROOT/delete-copy"
prepare=$(mktemp)
printf '#!/bin/sh\nrm -rf %s && cp -a %s %s && rm -f %s/.done && sync\n' "$COPY" "$TREE" "$COPY" "$COPY" >"$prepare"
chmod +x "$prepare"
trap 'rm -rf "$COPY" "$prepare"' EXIT
rounds "delete-$NAME" --prepare "$prepare" "$GS -q --delete all-but-first --yes $COPY" \
    --prepare "$prepare" "jdupes -q -r -d -N $COPY"
read -r -a m <<<"$(median_of "$OUT/delete-$NAME".*.json)"
"$prepare"
"$GS" -q --format fdupes "$COPY" >"$OUT/delete-sets.txt"
"$GS" -q --delete all-but-first --yes "$COPY" >/dev/null 2>&1
left_gs=$(find "$COPY" -type f | wc -l)
unkept_gs=$(python3 bench/sets.py kept "$OUT/delete-sets.txt")
sets_left=$("$GS" -q --format json "$COPY" | python3 -c 'import json,sys; print(json.load(sys.stdin)["statistics"]["sets"])')
"$prepare"
jdupes -q -r -d -N "$COPY" >/dev/null 2>&1
left_jdupes=$(find "$COPY" -type f | wc -l)
unkept_jdupes=$(python3 bench/sets.py kept "$OUT/delete-sets.txt")
echo "| tree | tool | median wall time (s) | ratio to gemelloscan | files left |"
echo "|---|---|---|---|---|"
echo "| $NAME | gemelloscan --delete all-but-first --yes | ${m[0]} | 1.00 | $left_gs (sets without exactly one file left: $unkept_gs; sets found after: $sets_left) |"
echo "| $NAME | jdupes -r -d -N | ${m[1]} | $(python3 -c "print('%.2f' % (${m[1]} / ${m[0]}))") | $left_jdupes (sets without exactly one file left: $unkept_jdupes) |"
