#!/usr/bin/env bash
# Screenshots of Gemelloscan under Xvfb.
#   scripts/screenshot.sh OUT.png SECONDS [ARGUMENTS...]
#       starts the program with the arguments and saves the screen after SECONDS.
#   scripts/screenshot.sh --metainfo FOLDER
#       saves the software centre's pictures (main.png: the list after a search of
#       /usr/share/doc) in FOLDER, to be published under the product site's screenshots/, where
#       the AppStream file of a build with GEMELLOSCAN_PRODUCT_SITE points.
# The program runs with settings of its own in a scratch home, never the user's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${GEMELLOSCAN_PROGRAM:-$root/build/src/app/gemelloscan}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
       XDG_STATE_HOME="$scratch/state" XDG_CACHE_HOME="$scratch/cache"
mkdir -p "$XDG_CONFIG_HOME/Tovrel"
# No tip of the day and no question on closing over the picture.
printf '[Settings]\nDailyTipsDialog.ShowNextTime=False\nCB_warnexit.Checked=False\n' \
    > "$XDG_CONFIG_HOME/Tovrel/Gemelloscan.conf"

if [[ ${1:-} != --metainfo ]]; then
    out=$1; wait_s=$2; shift 2
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        "$0" "${@:3}" &
        pid=$!
        sleep "$2"
        xwd -root -silent | /usr/bin/convert xwd:- "$1"
        kill $pid 2>/dev/null || true
    ' "$program" "$out" "$wait_s" "$@"
    exit
fi

folder=$(realpath -m "$2")
mkdir -p "$folder"
# A window manager gives the window its frame and size, as a person sees it; the picture is of
# the window alone, at the 16:9 size software centres show best, with no summary box over it.
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    openbox >/dev/null 2>&1 &
    sleep 1
    "$0" /F /S /Q /usr/share/doc >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 60); do
        id=$(xdotool search --onlyvisible --class gemelloscan 2>/dev/null | head -1) && [[ -n $id ]] && break
        sleep 0.5
    done
    xdotool windowsize "$id" 1280 720 windowmove "$id" 0 0
    sleep 6
    import -window "$id" "$1/main.png"
    kill $pid 2>/dev/null || true
' "$program" "$folder"
echo "$folder/main.png"
