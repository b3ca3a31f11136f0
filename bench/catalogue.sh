#!/usr/bin/env bash
# The file catalogue in PostgreSQL, on a throw-away cluster whose log gets the plan of every
# statement the program runs (auto_explain), so the set query's plan is the program's own:
#  - three trees of FILES files each (default 333,334: its own files, a quarter of them copies,
#    and a tenth shared, the same files copied into all three) published as hostA, hostB and
#    hostC, each with a cache file of its own; hostA published again unchanged; the table's size;
#    --catalogue-sets over the million rows, its sets checked against a plain search of the three
#    trees together;
#  - ROWS rows (default 10,000,000) made inside the database (bench/catalogue.sql), listed with
#    --catalogue-sets: wall time and peak memory (median of RUNS runs, default 5), and the plan
#    from one more run with the plan's actual rows and times.
# Usage: bench/catalogue.sh   (FILES=... ROWS=... RUNS=... for a smaller run)
# The trees are made once under $BENCH_ROOT/catalogue and kept; the cluster is removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh gemelloscan-cli
export GEMELLOSCAN_LANGUAGE=en
FILES=${FILES:-333334}
SHARED=$((FILES / 10))
ROWS=${ROWS:-10000000}
DIR=$ROOT/catalogue
PG=$DIR/pg

make_trees() {
    if [ ! -f "$DIR/.done-$FILES" ]; then
        rm -rf "$DIR"/host? "$DIR/shared" "$DIR"/.done-*
        python3 bench/make_tree.py "$DIR/shared" --preset N --files "$SHARED" --seed 30 >/dev/null
        local seed=31
        for h in A B C; do
            python3 bench/make_tree.py "$DIR/host$h" --preset N --files $((FILES - SHARED)) --seed $((seed++)) >/dev/null
            cp -a "$DIR/shared" "$DIR/host$h/shared"
        done
        touch "$DIR/.done-$FILES"
    fi
    # Warm: the page cache holds the trees, so the times are the program's and the database's.
    find "$DIR"/host? -type f -exec cat {} + >/dev/null
}

as_pg() { "${PG_AS[@]}" "$PG_BIN/$1" "${@:2}"; }

# A cluster of its own on a free loopback port, trusting loopback; the program's statements all
# have their plans logged (the actual rows and times only when asked, by explain_analyze).
start_postgres() {
    PG_BIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
    rm -rf "$PG"
    mkdir -p "$PG"
    PG_AS=()
    if [ "$(id -u)" = 0 ]; then # initdb refuses root
        chown postgres:postgres "$PG"
        PG_AS=(runuser -u postgres --)
    fi
    PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    as_pg initdb -D "$PG/data" -A trust -U gemello >/dev/null
    cat >>"$PG/data/postgresql.conf" <<'EOF'
session_preload_libraries = 'auto_explain'
auto_explain.log_min_duration = 0
EOF
    as_pg pg_ctl -D "$PG/data" -w -l "$PG/log" -o "-p $PORT -k $PG -h 127.0.0.1" start >/dev/null
    trap 'as_pg pg_ctl -D "$PG/data" -m immediate -w stop >/dev/null; rm -rf "$PG"' EXIT
    for db in files files10m; do as_pg createdb -h 127.0.0.1 -p "$PORT" -U gemello $db; done
}

sql() { # database, statement
    psql -X -q -At -F ' ' -h 127.0.0.1 -p "$PORT" -U gemello -d "$1" -c "$2"
}

explain_analyze() { # on or off
    sql files "ALTER SYSTEM SET auto_explain.log_analyze = $1" >/dev/null
    sql files "ALTER SYSTEM SET auto_explain.log_buffers = $1" >/dev/null
    sql files "SELECT pg_reload_conf()" >/dev/null
}

row() { echo "| $* |"; }

sizes() { # database, label
    row "$2: FileCatalogue's size | $(sql "$1" "SELECT pg_size_pretty(pg_total_relation_size('filecatalogue'))") |" \
        "$(sql "$1" "SELECT 'table ' || pg_size_pretty(pg_table_size('filecatalogue')) || ', ' || string_agg(c.relname
        || ' ' || pg_size_pretty(pg_relation_size(c.oid)), ', ') FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid
        WHERE i.indrelid = 'filecatalogue'::regclass")"
}

# --catalogue-sets as TSV into a file: median wall time and peak memory of RUNS runs, sets and
# rows, then one more run with the plan's actual rows and times, its plan written to FILE.plan.
list_sets() { # database, label, file
    local c="postgresql://gemello@127.0.0.1:$PORT/$1" t from
    from=$(stat -c %s "$PG/log")
    t=$(median_run "$GS" --catalogue-sets "$c" --format tsv -o "$3")
    "$GS" --catalogue-sets "$c" --format tsv -o "$3" --summary 2>"$OUT/summary.txt"
    local sets rows elapsed
    sets=$(awk '/^sets:/ {print $2}' "$OUT/summary.txt")
    rows=$(awk '/^rows:/ {print $2}' "$OUT/summary.txt")
    elapsed=$(awk '/^elapsed_ms:/ {printf "%.2f", $2 / 1000}' "$OUT/summary.txt")
    row "$2: --catalogue-sets --format tsv, wall time | ${t% *} s | $sets sets, $rows rows (median of $RUNS)"
    # The server's time includes sending the rows, at the pace the program takes them.
    row "$2: of which the set query in the server | $(python3 bench/catalogue.py duration "$PG/log" "$from") s |" \
        "median of the runs, from auto_explain; query, rows fetched and grouped into sets: $elapsed s (--summary's elapsed_ms)"
    row "$2: --catalogue-sets, peak memory | ${t#* } MiB | $((rows > 0 ? $(awk '{printf "%d", $2 * 1048576}' <<<"$t") / rows : 0)) bytes a row listed"
    from=$(stat -c %s "$PG/log")
    explain_analyze on
    local e
    e=$(/usr/bin/time -f %e "$GS" --catalogue-sets "$c" --format tsv -o "$3" 2>&1 | tail -1)
    explain_analyze off
    python3 bench/catalogue.py plan "$PG/log" "$from" >"$3.plan"
    local used=no
    grep -qi 'using filecatalogue_content' "$3.plan" && used=yes
    row "$2: the run with EXPLAIN ANALYZE | $e s | set query $(grep -o 'duration: [0-9.]* ms' "$3.plan" | head -1); FileCatalogue_content used: $used"
}

make_trees
start_postgres
C1="postgresql://gemello@127.0.0.1:$PORT/files"
echo "| measure | value | notes |"
echo "|---|---|---|"

for h in A B C; do
    rm -f "$OUT/catalogue-$h.cache"
    /usr/bin/time -f '%e %M' -o "$OUT/time.txt" "$GS" --catalogue "$C1" --host "host$h" \
        --cache-file "$OUT/catalogue-$h.cache" "$DIR/host$h" 2>"$OUT/publish.txt"
    read -r added removed kept <<<"$(python3 bench/catalogue.py published "$OUT/publish.txt")"
    read -r wall kib <<<"$(tail -1 "$OUT/time.txt")"
    row "first publish of host$h ($FILES files) | $wall s | $added added, $removed removed, $kept unchanged; peak $((kib / 1024)) MiB"
done

# Unchanged: the cache reads nothing, and no row of hostA is written (same count, same xmin).
check="SELECT count(*), max(xmin::text::bigint) FROM filecatalogue WHERE host = 'hostA'"
before=$(sql files "$check")
/usr/bin/time -f '%e %M' -o "$OUT/time.txt" "$GS" --catalogue "$C1" --host hostA \
    --cache-file "$OUT/catalogue-A.cache" --summary "$DIR/hostA" 2>"$OUT/publish.txt"
read -r added removed kept <<<"$(python3 bench/catalogue.py published "$OUT/publish.txt")"
read -r wall kib <<<"$(tail -1 "$OUT/time.txt")"
same=no
[ "$(sql files "$check")" = "$before" ] && same=yes
row "second publish of hostA, unchanged, cached | $wall s | $added added, $removed removed, $kept unchanged;" \
    "bytes read $(awk '/^bytes_read:/ {print $2}' "$OUT/publish.txt"); hostA's rows untouched: $same"

sql files "VACUUM ANALYZE filecatalogue"
published="$(sql files 'SELECT count(*) FROM filecatalogue') rows published"
sizes files "$published"
list_sets files "$published" "$OUT/catalogue-1m.tsv"

# The same sets as a plain search of the three trees together, paths compared, hosts aside.
"$GS" --catalogue-sets "$C1" --format fdupes -o "$OUT/catalogue-1m.txt"
sed -i -E 's/^host[ABC]://' "$OUT/catalogue-1m.txt"
search=$(/usr/bin/time -f %e "$GS" -q --format fdupes -o "$OUT/search-1m.txt" "$DIR"/host? 2>&1 | tail -1)
same=no
python3 bench/sets.py compare "$OUT/search-1m.txt" "$OUT/catalogue-1m.txt" >/dev/null && same=yes
row "plain search of the three trees together | $search s | same sets as --catalogue-sets: $same"

# ROWS rows in a database of their own: the table is the program's, made by its first run.
C10="postgresql://gemello@127.0.0.1:$PORT/files10m"
"$GS" --catalogue-sets "$C10" -o /dev/null
start=$(date +%s)
psql -X -q -h 127.0.0.1 -p "$PORT" -U gemello -d files10m -v rows="$ROWS" -f bench/catalogue.sql
row "$ROWS rows made in the database, VACUUM ANALYZE | $(($(date +%s) - start)) s | bench/catalogue.sql"
sizes files10m "$ROWS rows made"
list_sets files10m "$ROWS rows made" "$OUT/catalogue-10m.tsv"
echo
for f in 1m 10m; do
    echo "Plan of the set query ($f):"
    sed 's/^/    /' "$OUT/catalogue-$f.tsv.plan"
done
