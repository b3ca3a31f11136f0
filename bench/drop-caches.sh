#!/usr/bin/env bash
# Empties the caches before one cold run: the kernel's page, dentry and inode caches where root may
# write drop_caches, else the tree's pages with vmtouch (metadata then stays cached).
# Usage: bench/drop-caches.sh TREE
set -euo pipefail
sync
if { echo 3 >/proc/sys/vm/drop_caches; } 2>/dev/null; then
    exit 0
fi
if command -v vmtouch >/dev/null; then
    vmtouch -q -e "$1"
    exit 0
fi
echo "cannot empty the page cache: drop_caches refused and vmtouch missing" >&2
exit 1
