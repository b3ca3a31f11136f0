#!/usr/bin/env bash
# Starts Gemelloscan under Xvfb with the given arguments and saves a screenshot of the screen.
# Usage: scripts/screenshot.sh OUT.png SECONDS [ARGUMENTS...]
set -euo pipefail
out=$1; wait_s=$2; shift 2
program="$(cd "$(dirname "$0")/.." && pwd)/build/src/app/gemelloscan"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$0" "${@:3}" &
    pid=$!
    sleep "$2"
    xwd -root -silent | /usr/bin/convert xwd:- "$1"
    kill $pid 2>/dev/null || true
' "$program" "$out" "$wait_s" "$@"
