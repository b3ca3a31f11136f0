#!/usr/bin/env bash
# Builds the Debian package and tries it the way a user would get it: installed with apt into
# a fresh Debian 12 root, run there (command line and window, headless), then purged. Also
# runs lintian, desktop-file-validate and appstreamcli on what the package ships.
# Needs root (debootstrap, chroot, mounts) and the network to deb.debian.org. Not part of CI.
#
# Environment:
#   BUILD_DIR   build folder of the package (default: build-package in the source tree)
#   CHECK_DIR   where the Debian root and its pristine copy live (default: /var/tmp/gemelloscan-check)
#   MIRROR      Debian mirror (default: http://deb.debian.org/debian)
#   SECURITY_MIRROR  its security updates (default: http://deb.debian.org/debian-security)
#   JOBS        parallel build jobs (default: 1)
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$src/build-package}
check=${CHECK_DIR:-/var/tmp/gemelloscan-check}
mirror=${MIRROR:-http://deb.debian.org/debian}
security=${SECURITY_MIRROR:-http://deb.debian.org/debian-security}
jobs=${JOBS:-1}
root=$check/root           # the throw-away root of this run
pristine=$check/pristine   # debootstrap's result, copied for each run so only the first run waits
work=$check/work           # snapshots, lists and logs of this run

if [ "$(id -u)" -ne 0 ]; then
    echo "check-package.sh must run as root (debootstrap, chroot, mount)" >&2
    exit 2
fi

declare -a results=()
failed=0
pass() { results+=("PASS  $1"); echo "== PASS: $1"; }
fail() { results+=("FAIL  $1"); echo "== FAIL: $1"; failed=1; }
run_check() {
    local name=$1
    shift
    echo "== $name"
    if "$@"; then pass "$name"; else fail "$name"; return 1; fi
}
# A failed check is recorded and the script goes on, so that one run reports every problem;
# a required one stops it, as nothing after it could run.
check() { run_check "$@" || true; }
require() { run_check "$@" || exit 1; }

mounts=(proc sys dev/pts)
unmount_root() {
    local m
    for m in "${mounts[@]}"; do
        if mountpoint -q "$root/$m"; then
            umount "$root/$m" || umount -l "$root/$m"
        fi
    done
}
summary() {
    local rc=$?
    unmount_root
    echo
    echo "================ Summary ================"
    local r
    for r in "${results[@]}"; do echo "$r"; done
    if [ "$rc" -ne 0 ] && [ "$failed" -eq 0 ]; then
        echo "FAIL  (stopped early, exit status $rc)"
    fi
    echo "Total time: $((SECONDS / 60)) min $((SECONDS % 60)) s"
    if [ "$rc" -eq 0 ] && [ "$failed" -ne 0 ]; then
        exit 1
    fi
}
trap summary EXIT

# --- Host tools ---------------------------------------------------------------------------------
need=()
for p in debootstrap lintian desktop-file-utils appstream; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
bash "$src/scripts/install-deps.sh"

# --- The package --------------------------------------------------------------------------------
# Tests are left out: this builds only what the package holds, with the package's flags.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGEMELLOSCAN_HARDENING=ON \
    -DGEMELLOSCAN_TESTS=OFF "${launcher[@]}"
cmake --build "$build" -j"$jobs"
rm -f "$build"/gemelloscan_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/gemelloscan_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one gemelloscan_*.deb in $build, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
pass "build and cpack: $(basename "$deb")"

# --- A fresh Debian 12 root ---------------------------------------------------------------------
mkdir -p "$check"
unmount_root
# A root left mounted by a killed run must not be deleted through its mounts.
if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "something is still mounted under $root; unmount it first" >&2
    exit 1
fi
if [ ! -d "$pristine" ]; then
    rm -rf "$pristine.tmp"
    debootstrap --variant=minbase bookworm "$pristine.tmp" "$mirror"
    mv "$pristine.tmp" "$pristine"   # only a finished root is kept for later runs
fi
rm -rf "$root" "$work"
cp -a "$pristine" "$root"
mkdir -p "$work"
chmod 755 "$check" "$work"   # lintian runs as nobody and reads the package from here
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The suites of an installed Debian 12, whose libraries may be newer than the release's, as the
# build machine's are.
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
# debootstrap made the few device nodes apt and the programs need; the host's /dev is never
# mounted in, only a private pseudo-terminal instance for apt's log.
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"

# A clean environment, so nothing of the host's session (display, locale, Qt settings) leaks in.
in_root() {
    env -i HOME=/root USER=root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        chroot "$root" "$@"
}

# --- Install ------------------------------------------------------------------------------------
# Without Recommends: the programs must work with what Depends brings alone.
cp "$deb" "$root/tmp/"
chmod 644 "$root/tmp/$(basename "$deb")"
install_package() {
    in_root apt-get update -qq &&
        in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" &&
        in_root dpkg -L gemelloscan >"$work/dpkg-L.txt"
}
require "apt-get install of the package in a fresh bookworm root" install_package
rm -f "$root/tmp/$(basename "$deb")"

snapshot() {
    in_root find /usr /etc -xdev -printf '%p %y %s %m %T@\n' | sort
}
snapshot >"$work/before.txt"

# --- Use it -------------------------------------------------------------------------------------
# Two sets of copies (one across a subfolder), plus a unique file and two files of equal size
# but different bytes, which must not be listed. The copies are above the window's default
# smallest size (10 KB), so both programs find the same sets.
make_files() {
    in_root bash -euc '
        rm -rf /root/dups /root/scratch && mkdir -p /root/dups/sub && cd /root/dups
        seq 1 5000 >a1.txt; cp a1.txt a2.txt; cp a1.txt sub/a3.txt
        seq 1 30000 >b1.dat; cp b1.dat b2.dat
        echo "only one of me" >unique.txt
        printf "left-1\n" >c1.txt; printf "right2\n" >c2.txt
        cp -a /root/dups /root/scratch'
}

cli_help() {
    in_root gemelloscan-cli --version && in_root gemelloscan-cli --help >"$work/cli-help.txt"
}

# Lists exactly the five copies, in two sets, and none of the other files.
cli_search() {
    in_root gemelloscan-cli --summary /root/dups >"$work/search.txt" 2>"$work/search.err" || return 1
    cat "$work/search.txt" "$work/search.err"
    local listed expected
    listed=$(grep -v '^$' "$work/search.txt" | sort)
    expected=$(printf '%s\n' /root/dups/a1.txt /root/dups/a2.txt /root/dups/sub/a3.txt \
        /root/dups/b1.dat /root/dups/b2.dat | sort)
    [ "$listed" = "$expected" ] && [ "$(grep -c '^$' "$work/search.txt")" -ge 1 ]
}

cli_json_with_cache() {
    in_root gemelloscan-cli --format json --cache-file /root/gs-cache.dat -o /root/sets.json /root/dups &&
        in_root gemelloscan-cli --format json --cache-file /root/gs-cache.dat /root/dups >/dev/null &&
        [ -s "$root/root/sets.json" ] && [ -s "$root/root/gs-cache.dat" ]
}

# A dry run removes nothing; the real one keeps one copy of each content and nothing else goes.
cli_delete() {
    local before after
    before=$(find "$root/root/scratch" -type f | wc -l)
    in_root gemelloscan-cli --delete all-but-first --dry-run /root/scratch || return 1
    [ "$(find "$root/root/scratch" -type f | wc -l)" -eq "$before" ] || { echo "dry run removed files"; return 1; }
    in_root gemelloscan-cli --delete all-but-first --yes --summary /root/scratch || return 1
    after=$(find "$root/root/scratch" -type f | wc -l)
    echo "files before: $before, after: $after"
    [ "$before" -eq 8 ] && [ "$after" -eq 5 ] || return 1
    [ -f "$root/root/scratch/unique.txt" ] && [ -f "$root/root/scratch/c1.txt" ] &&
        [ -f "$root/root/scratch/c2.txt" ] || return 1
    # Nothing is left to find.
    [ -z "$(in_root gemelloscan-cli /root/scratch)" ]
}

# The window program, unattended: search the folder, no boxes, close when done, debug log on.
# Its operations log is switched on beforehand, so the log shows what the search found.
gui_unattended() {
    local rc=0 log=$root/root/.local/state/gemelloscan/Gemelloscan.log
    mkdir -p "$root/root/.config/Tovrel"
    printf '[Settings]\nCB_logoper.Checked=True\n' >"$root/root/.config/Tovrel/Gemelloscan.conf"
    in_root env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/xdg-runtime \
        bash -c 'mkdir -m 700 -p /tmp/xdg-runtime && exec timeout 120 gemelloscan /F /S /Q /C /D /root/dups' ||
        rc=$?
    echo "gemelloscan exit status: $rc"
    [ "$rc" -eq 0 ] || return 1
    [ -s "$log" ] || { echo "no log at ${log#"$root"}"; return 1; }
    cat "$log"
    # "found sets: 2  files: 5", as the program words it
    grep -q '找到重复组: 2  文件: 5 ' "$log"
}

require "test files" make_files
check "gemelloscan-cli --version/--help" cli_help
check "gemelloscan-cli search finds exactly the copies" cli_search
check "gemelloscan-cli json output with a cache file" cli_json_with_cache
check "gemelloscan-cli --delete all-but-first (dry run, then --yes) on a scratch copy" cli_delete
check "gemelloscan unattended, offscreen (/F /S /Q /C /D)" gui_unattended

# Running the programs must write nothing into /usr or /etc: settings, logs and caches belong to
# the user's folders.
untouched() {
    snapshot >"$work/after.txt"
    diff -u "$work/before.txt" "$work/after.txt"
}
check "nothing under /usr or /etc added or changed by running" untouched

# Keep the packaged desktop file for the validation below (the same bytes as installed).
mkdir -p "$work/extract"
dpkg-deb -x "$deb" "$work/extract"

# --- Purge --------------------------------------------------------------------------------------
# Every file the package installed must be gone; a directory may stay only if another package
# owns it too.
purge_clean() {
    in_root apt-get purge -y -q gemelloscan || return 1
    local p leftover=0
    while IFS= read -r p; do
        [ "$p" = /. ] && continue
        if [ -L "$root$p" ] || [ -f "$root$p" ]; then
            echo "left behind: $p"
            leftover=1
        elif [ -d "$root$p" ] && ! in_root dpkg -S "$p" >/dev/null 2>&1; then
            echo "left behind (directory no other package owns): $p"
            leftover=1
        fi
    done <"$work/dpkg-L.txt"
    [ "$leftover" -eq 0 ]
}
check "apt-get purge leaves nothing of the package" purge_clean

unmount_root

# --- Static checks ------------------------------------------------------------------------------
# E: and W: tags fail; I:, P:, N: and X: lines are only reported.
lintian_clean() {
    local rc=0
    # lintian warns against running as root; nobody reads a world-readable copy instead.
    local copy
    copy=$work/$(basename "$deb")
    install -m 644 "$deb" "$copy"
    runuser -u nobody -- lintian -EviIL +pedantic "$copy" >"$work/lintian.txt" 2>&1 || rc=$?
    cat "$work/lintian.txt"
    # Status 1 only says tags were found; anything higher means lintian itself failed.
    [ "$rc" -le 1 ] && ! grep -qE '^[EW]: ' "$work/lintian.txt"
}
check "lintian (no E: or W: tags)" lintian_clean

desktop_valid() {
    local f=$work/extract/usr/share/applications/net.tovrel.Gemelloscan.desktop out
    [ -f "$f" ] || { echo "no .desktop file in the package"; return 1; }
    out=$(desktop-file-validate "$f" 2>&1) || { echo "$out"; return 1; }
    echo "$out"
    # Hints are advice; errors and warnings are not.
    ! grep -qE '(error|warning):' <<<"$out"
}
check "desktop-file-validate" desktop_valid

metainfo_valid() {
    local f=$work/extract/usr/share/metainfo/net.tovrel.Gemelloscan.metainfo.xml
    [ -f "$f" ] || { echo "no metainfo file in the package"; return 1; }
    cmp "$f" "$build/packaging/net.tovrel.Gemelloscan.metainfo.xml" &&
        appstreamcli validate --no-net --pedantic "$f"
}
check "appstreamcli validate --no-net" metainfo_valid
