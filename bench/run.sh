#!/usr/bin/env bash
# Side-by-side benchmark of gemelloscan-cli against jdupes, fdupes, rdfind and rmlint.
# Usage: bench/run.sh [TREE...]     TREE: S L M cached N250k N1M N817k   (default: S L M cached)
#        COLD=1 bench/run.sh S N1M   or   bench/run.sh S-cold N1M-cold
#        bench/run.sh all: every case of the performance targets in one run (S L M S-cold, the
#        removal of bench/delete.sh, N817k, the cache file on N1M of bench/cache.sh, cached)
# Trees are generated once under $BENCH_ROOT (default /tmp/gemelloscan-bench) from fixed seeds.
# A cold run empties the kernel's caches before every run of every tool (bench/drop-caches.sh) and
# adds the read probe: every byte of the tree read by PROBE_THREADS threads (default 64), the bound.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh gemelloscan gemelloscan-cli gemelloscan-readall
READALL="$PWD/build-bench/bench/readall/gemelloscan-readall"
PROBE_THREADS=${PROBE_THREADS:-64}
trees=("$@")
[ ${#trees[@]} -eq 0 ] && trees=(S L M cached)
[ "${trees[*]}" = all ] && trees=(S L M S-cold delete N817k N1M-cache cached)

make_tree() { # name preset files seed
    local dir="$ROOT/$1"
    if [ ! -f "$dir/.done" ]; then
        rm -rf "$dir"
        python3 bench/make_tree.py "$dir" --preset "$2" --files "$3" --seed "$4" >/dev/null
        touch "$dir/.done"
    fi
    # A warm page cache: read everything once. Cold runs empty it before each run anyway.
    [ "$cold" = 1 ] || find "$dir" -type f -exec cat {} + >/dev/null
}

peak_mib() { # command...
    peak_kib "$@" | awk '{printf "%.1f", $1/1024}'
}

echo "| tree | tool | median wall time (s) | ratio to gemelloscan | peak memory (MiB) | same sets |"
echo "|---|---|---|---|---|---|"

# Whether two fdupes-style listings are the same bytes once each is sorted (tools order sets their
# own way: jdupes by its walk, gemelloscan by path).
same_bytes() { # listing listing
    cmp -s <(python3 bench/sets.py sorted "$1") <(python3 bench/sets.py sorted "$2")
}

compare_tree() { # name
    local name=$1 dir="$ROOT/$1"
    local cmds=("$GS -q --format fdupes $dir" "jdupes -r -q $dir" "fdupes -r -q $dir"
                "rdfind -outputname $OUT/rdfind.txt -dryrun true $dir" "rmlint -o fdupes:$OUT/rmlint.txt -T df $dir")
    local tools=(gemelloscan jdupes fdupes rdfind rmlint)
    rounds "$name" "${cmds[@]}"
    read -r -a medians <<<"$(median_of "$OUT/$name".*.json)"
    $GS -q --format fdupes "$dir" >"$OUT/gs.txt"
    jdupes -r -q "$dir" >"$OUT/jdupes.txt"
    fdupes -r -q "$dir" >"$OUT/fdupes.txt"
    python3 bench/sets.py rdfind "$OUT/rdfind.txt" >"$OUT/rdfind-sets.txt"
    local files=("$OUT/gs.txt" "$OUT/jdupes.txt" "$OUT/fdupes.txt" "$OUT/rdfind-sets.txt" "$OUT/rmlint.txt")
    for i in "${!tools[@]}"; do
        local same=yes
        python3 bench/sets.py compare "$OUT/jdupes.txt" "${files[$i]}" >/dev/null 2>&1 || same=no
        if [ "$i" = 0 ]; then
            local bytes=no
            same_bytes "$OUT/gs.txt" "$OUT/jdupes.txt" && bytes=yes
            same="$same, sorted listings byte for byte: $bytes"
        fi
        local mem
        mem=$(peak_mib ${cmds[$i]})
        local ratio
        ratio=$(python3 -c "print('%.2f' % (${medians[$i]} / ${medians[0]}))")
        echo "| $name | ${tools[$i]} | ${medians[$i]} | $ratio | $mem | $same |"
    done
}

# Cold: gemelloscan, jdupes, fdupes (not on the N trees: it takes minutes there) and the read probe,
# caches emptied before every run. Sets and peak memory are taken from one more run of each.
compare_cold() { # name
    local name=$1 dir="$ROOT/$1"
    local cmds=("$GS -q --format fdupes $dir" "jdupes -r -q $dir")
    local tools=(gemelloscan jdupes)
    case $name in N*) ;; *) cmds+=("fdupes -r -q $dir"); tools+=(fdupes) ;; esac
    cmds+=("$READALL -j $PROBE_THREADS $dir")
    tools+=("read probe, $PROBE_THREADS threads")
    rounds "$name-cold" --prepare "$DROP $dir" "${cmds[@]}"
    read -r -a medians <<<"$(median_of "$OUT/$name-cold".*.json)"
    local last=$((${#cmds[@]} - 1)) mems=()
    for i in $(seq 0 $((last - 1))); do
        /usr/bin/time -f '%M' -o "$OUT/mem.txt" ${cmds[$i]} >"$OUT/cold-$i.txt"
        mems+=("$(awk '{printf "%.1f", $1/1024}' "$OUT/mem.txt")")
    done
    for i in "${!tools[@]}"; do
        local same="" mem=""
        if [ "$i" -lt "$last" ]; then
            mem=${mems[$i]}
            same=yes
            python3 bench/sets.py compare "$OUT/cold-1.txt" "$OUT/cold-$i.txt" >/dev/null 2>&1 || same=no
        fi
        local ratio
        ratio=$(python3 -c "print('%.2f' % (${medians[$i]} / ${medians[0]}))")
        echo "| $name cold | ${tools[$i]} | ${medians[$i]} | $ratio | $mem | $same |"
    done
}

# Many small files, warm: the CLI, the window's unattended search (/F TREE /S /Q /C, offscreen,
# scratch settings: no size floor, no checksum cache) and jdupes, taking turns; wall time and peak
# memory of each run, medians. The listing is compared with jdupes' byte for byte.
compare_many() { # name
    local name=$1 dir="$ROOT/$1"
    local cmds=("$GS -q --format fdupes $dir" "$PWD/build-bench/src/app/gemelloscan /F $dir /S /Q /C" "jdupes -r -q $dir")
    local tools=(gemelloscan-cli "gemelloscan window" jdupes)
    local files
    files=$(find "$dir" -type f | wc -l)
    (
        scratch_settings 'Fminsize.Text='
        for r in $(seq 0 "$RUNS"); do # round 0 warms up
            for i in "${!cmds[@]}"; do
                /usr/bin/time -f '%e %M' -o "$OUT/many.txt" ${cmds[$i]} >/dev/null 2>&1
                [ "$r" -gt 0 ] && echo "$i $(cat "$OUT/many.txt")"
            done
        done >"$OUT/$name.turns"
    )
    $GS -q --format fdupes "$dir" >"$OUT/gs.txt"
    jdupes -r -q "$dir" >"$OUT/jdupes.txt"
    local bytes=no same=no
    same_bytes "$OUT/gs.txt" "$OUT/jdupes.txt" && bytes=yes
    python3 bench/sets.py compare "$OUT/jdupes.txt" "$OUT/gs.txt" >/dev/null 2>&1 && same=yes
    for i in "${!tools[@]}"; do
        python3 - "$OUT/$name.turns" "$i" "$name ($files files)" "${tools[$i]}" "$files" "$same, sorted listings byte for byte: $bytes" <<'PY'
import statistics, sys
rows = [l.split() for l in open(sys.argv[1]) if l.split()[0] == sys.argv[2]]
wall = statistics.median(float(r[1]) for r in rows)
base = statistics.median(float(r[1]) for r in (l.split() for l in open(sys.argv[1])) if r[0] == "0")
kib = statistics.median(int(r[2]) for r in rows)
same = sys.argv[6] if sys.argv[2] == "2" else ""
print("| %s | %s | %.3f | %.2f | %.1f (%d bytes a file) | %s |" % (sys.argv[3], sys.argv[4], wall, wall / base,
      kib / 1024, kib * 1024 // int(sys.argv[5]), same))
PY
    done
}

for tree in "${trees[@]}"; do
    cold=$COLD
    case $tree in *-cold) cold=1 tree=${tree%-cold} ;; esac
    if [ "$cold" = 1 ]; then
        case $tree in
        S) make_tree S S 50000 11 ;;
        L) make_tree L L 24 12 ;;
        M) make_tree M M 1000 13 ;;
        N250k) make_tree N250k N 250000 14 ;;
        N1M) make_tree N1M N 1000000 14 ;;
        *) echo "no cold run of: $tree" >&2; exit 2 ;;
        esac
        compare_cold "$tree"
        continue
    fi
    case $tree in
    S) make_tree S S 50000 11; compare_tree S ;;
    L) make_tree L L 24 12; compare_tree L ;;
    M) make_tree M M 1000 13; compare_tree M ;;
    cached)
        make_tree M M 1000 13
        cache="$OUT/cache.dat"
        rounds cached --prepare "rm -f $cache" "$GS -q --cache-file $cache $ROOT/M" \
            --prepare "true" "$GS -q --cache-file $cache $ROOT/M"
        read -r -a medians <<<"$(median_of "$OUT"/cached.*.json)"
        bytes=$($GS -q --summary --cache-file "$cache" "$ROOT/M" 2>&1 >/dev/null | awk '/bytes_read/ {print $2}')
        ratio=$(python3 -c "print('%.3f' % (${medians[1]} / ${medians[0]}))")
        echo "| M cached | gemelloscan, first run | ${medians[0]} | 1.00 | | |"
        echo "| M cached | gemelloscan, second run | ${medians[1]} | $ratio of the first | | bytes read: $bytes |"
        ;;
    N817k) make_tree N817k N 817000 14; compare_many N817k ;;
    delete) echo; bash bench/delete.sh S; echo ;;
    N1M-cache)
        make_tree N1M N 1000000 14
        echo; bash bench/cache.sh file N1M; echo ;;
    N250k | N1M)
        count=250000
        [ "$tree" = N1M ] && count=1000000
        make_tree "$tree" N "$count" 14
        hyperfine -N -w 1 -r 3 --export-json "$OUT/$tree.json" "$GS -q --format fdupes $ROOT/$tree" >/dev/null 2>&1
        read -r -a medians <<<"$(median_of "$OUT/$tree.json")"
        mem=$(peak_mib "$GS" -q "$ROOT/$tree")
        echo "| $tree | gemelloscan ($count files) | ${medians[0]} | | $mem | |"
        ;;
    *) echo "unknown tree: $tree" >&2; exit 2 ;;
    esac
done
