#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Gemelloscan needs.
# Safe to run again: packages already present are left alone and nothing else is touched.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config git
    # Qt 6 and its plugins
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
    # the translations: lupdate, lrelease and their CMake functions
    qt6-l10n-tools qt6-tools-dev
    qt6-image-formats-plugins qt6-translations-l10n libqt6svg6
    # engine libraries
    libzip-dev libdeflate-dev libssl-dev libarchive-dev libxxhash-dev libsqlite3-dev
    # archives and exports checked by other readers in the tests
    unzip zip libxml2-utils
    # a file system with reflinks, loop-mounted by the link tests
    btrfs-progs
    # fonts that render the Chinese texts, and a display for screenshots
    fonts-wqy-microhei xvfb xauth x11-apps imagemagick
    # benchmark tools and peers
    hyperfine jdupes fdupes rdfind rmlint time
    # cold runs where the page cache cannot be dropped whole: the tree's pages evicted
    vmtouch
    # a PostgreSQL server for the checksum-cache table tests
    postgresql
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
