# Shared by the bench scripts: the Release build, the places, and the turn-taking runs.
# Sourced from the project's root with the targets to build as arguments.
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGEMELLOSCAN_TESTS=OFF >/dev/null
cmake --build build-bench --target "$@" >/dev/null
GS="$PWD/build-bench/src/cli/gemelloscan-cli"
DROP="$PWD/bench/drop-caches.sh"
COLD=${COLD:-0}
cold=$COLD
ROOT=${BENCH_ROOT:-/tmp/gemelloscan-bench}
RUNS=${RUNS:-5}
OUT="$ROOT/out"
mkdir -p "$OUT"

peak_kib() { # command...
    /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1
}

median_of() { # hyperfine json...: the median of each command over all the files
    python3 -c '
import json, statistics, sys
runs = [json.load(open(f))["results"] for f in sys.argv[1:]]
print(" ".join("%.3f" % statistics.median(t for r in runs for t in r[i]["times"]) for i in range(len(runs[0]))))' "$@"
}

# This machine's speed drifts within minutes, so the cases take turns: RUNS rounds of one run
# of each, after one warm-up round. Arguments: name, then hyperfine's command arguments.
# A cold run needs no warm-up round: every run starts from empty caches.
rounds() {
    local name=$1
    shift
    rm -f "$OUT/$name".*.json
    [ "$cold" = 1 ] || hyperfine -N -r 1 "$@" >/dev/null 2>&1
    for r in $(seq "$RUNS"); do
        hyperfine -N -r 1 --export-json "$OUT/$name.$r.json" "$@" >/dev/null 2>&1
    done
}

# RUNS runs of a command one after another: the median wall time (s) and the peak memory (MiB)
# of the median run, as "SECONDS MIB".
median_run() { # command...
    for _ in $(seq "$RUNS"); do
        /usr/bin/time -f '%e %M' "$@" 2>&1 >/dev/null | tail -1
    done | sort -n | awk '{t[NR]=$1; k[NR]=$2} END {i=int((NR+1)/2); printf "%.2f %.1f\n", t[i], k[i]/1024}'
}

# Scratch settings for the window's runs, removed on exit: no question at exit, no checksum
# cache; each argument ("Key=value") is one more line of the [Settings] section.
scratch_settings() {
    export XDG_CONFIG_HOME
    XDG_CONFIG_HOME=$(mktemp -d)
    export XDG_DATA_HOME="$XDG_CONFIG_HOME/share"
    trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
    mkdir -p "$XDG_CONFIG_HOME/Tovrel"
    {
        printf '[Settings]\nCB_warnexit.Checked=False\nCB_cachecrc.Checked=False\n'
        [ $# -eq 0 ] || printf '%s\n' "$@"
    } >"$XDG_CONFIG_HOME/Tovrel/Gemelloscan.conf"
    export QT_QPA_PLATFORM=offscreen
}
