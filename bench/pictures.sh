#!/usr/bin/env bash
# Similar pictures: gemelloscan-cli --similar-pictures against dupeGuru's picture mode, on
# photos from Debian's wallpaper and sample-image packages and seven variants of each.
# Usage: [RUNS=3] bench/pictures.sh
# The corpus is made once under $BENCH_ROOT/pictures (remove it to make it anew); the table goes
# to stdout and to $OUT/pictures.md.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-3} # dupeGuru's first run takes half a minute
source bench/common.sh gemelloscan-cli

PY=/usr/bin/python3 # Debian's, where python3-pil and dupeGuru's PyQt5 are
PACKAGES=(mate-backgrounds plasma-workspace-wallpapers ukui-wallpapers lomiri-wallpapers-16.04
    lomiri-wallpapers-20.04 xfdesktop4-data palapeli-data python-matplotlib-data python3-skimage
    opencv-doc stellarium-data)
for p in dupeguru python3-pil; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p"; }
done
DG_VERSION=$(dpkg-query -W -f='${Version}' dupeguru)

P="$ROOT/pictures"
C="$P/corpus"
if [ ! -f "$P/truth.json" ]; then
    # Unpacked rather than installed: the pictures are all we need of these packages, and a
    # package's own path is what sources.tsv records whether or not it is installed here.
    mkdir -p "$ROOT/pictures-debs"
    rm -rf "$ROOT/pictures-src" "$P"
    mkdir -p "$P"
    for p in "${PACKAGES[@]}"; do
        (cd "$ROOT/pictures-debs" && { ls "${p}"_*.deb >/dev/null 2>&1 || apt-get download -qq "$p"; } >/dev/null)
        deb=$(ls "$ROOT/pictures-debs/${p}"_*.deb | head -1)
        mkdir -p "$ROOT/pictures-src/$p"
        dpkg-deb -x "$deb" "$ROOT/pictures-src/$p"
        basename "$deb"
    done >"$P.packages.txt"
    $PY bench/pictures.py corpus "$ROOT/pictures-src" "$P"
fi
N=$(find "$C" -type f | wc -l)
find "$C" -type f -exec cat {} + >/dev/null

# The sets of each step and of dupeGuru with its defaults and with different dimensions matched.
for s in 95 90 80; do
    "$GS" -q --similarity "$s" --format json -o "$OUT/pictures-gs$s.json" "$C"
done
DG="$PY bench/pictures-dupeguru.py"
$DG --cache "$OUT/pictures-dg-sets.db" --out "$OUT/pictures-dg.json" "$C" 2>/dev/null
rm -f "$OUT/pictures-dg-sets.db"
$DG --match-scaled --cache "$OUT/pictures-dg-sets.db" --out "$OUT/pictures-dgs.json" "$C" 2>/dev/null
rm -f "$OUT/pictures-dg-sets.db"

# Timed at the default step and with dupeGuru's different dimensions on, each tool with its
# cache: first runs from no cache, then second runs from the cache the round before left.
GSC="$OUT/pictures-gs.cache" DGC="$OUT/pictures-dg.db"
prep() { printf '#!/bin/sh\n%s\n' "$2" >"$OUT/$1.sh" && chmod +x "$OUT/$1.sh" && echo "$OUT/$1.sh"; }
clear_gs=$(prep pictures-clear-gs "rm -f $GSC")
clear_dg=$(prep pictures-clear-dg "rm -f $DGC")
GSCMD="$GS -q --similar-pictures --format json -o $OUT/pictures-timed.json --cache-file $GSC $C"
DGCMD="$DG --match-scaled --cache $DGC --out $OUT/pictures-dg-timed.json $C"
rounds pictures-first --prepare "$clear_gs" "$GSCMD" --prepare "$clear_dg" "$DGCMD"
read -r gs_first dg_first <<<"$(median_of "$OUT"/pictures-first.*.json)"
rounds pictures-cached "$GSCMD" "$DGCMD"
read -r gs_cached dg_cached <<<"$(median_of "$OUT"/pictures-cached.*.json)"

printf '%s\t%s\t%s\n' "gemelloscan 90 (similar, default)" "$gs_first" "$gs_cached" \
    "dupeGuru 95, different dimensions on" "$dg_first" "$dg_cached" >"$OUT/pictures-times.tsv"
{
    echo "Similar pictures, $(date -u +%F), $N pictures, dupeGuru $DG_VERSION, median of $RUNS runs, page cache warm"
    echo
    $PY bench/pictures.py score "$P/truth.json" \
        "gemelloscan 95 (very similar)=$OUT/pictures-gs95.json" \
        "gemelloscan 90 (similar, default)=$OUT/pictures-gs90.json" \
        "gemelloscan 80 (somewhat similar)=$OUT/pictures-gs80.json" \
        "dupeGuru defaults (95, same dimensions only)=$OUT/pictures-dg.json" \
        "dupeGuru 95, different dimensions on=$OUT/pictures-dgs.json" \
        --times "$OUT/pictures-times.tsv"
    $PY - "$gs_first" "$gs_cached" "$dg_first" "$dg_cached" <<'EOF'
import sys
gf, gc, df, dc = map(float, sys.argv[1:])
print(f'Wall time (s): gemelloscan first {gf:.3f}, cached {gc:.3f}; dupeGuru first {df:.3f}, cached {dc:.3f}')
print(f'- gemelloscan against dupeGuru: {df / gf:.1f}x faster first, {dc / gc:.1f}x cached (target: 5x)')
print(f'- gemelloscan cached against its first run: {gf / gc:.1f}x faster (target: 20x)')
EOF
} | tee "$OUT/pictures.md"
