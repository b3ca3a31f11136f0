#!/usr/bin/env python3
"""Builds a tree for duplicate finders: nested folders of small files, a share of them copies,
most sizes shared by files that are not copies; optionally large same-size files that differ at
the start, the end, the middle or not at all.

Usage: make_tree.py ROOT [--files N] [--copies FRACTION] [--large N] [--hidden] [--seed S]
Prints the known copy sets (one line of relative paths per set, tab-separated) to stdout when
--sets is given."""
import argparse
import os
import random


def main():
    p = argparse.ArgumentParser()
    p.add_argument("root")
    p.add_argument("--files", type=int, default=2000)
    p.add_argument("--copies", type=float, default=0.25)
    p.add_argument("--large", type=int, default=0)
    p.add_argument("--large-size", type=int, default=6 * 1024 * 1024)
    p.add_argument("--hidden", action="store_true")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--sets", action="store_true")
    p.add_argument("--preset", choices=["S", "L", "M", "N"], help="S: small files; L: large files of one size; "
                   "M: medium files, half copies; N: --files small files for scaling runs")
    a = p.parse_args()
    rnd = random.Random(a.seed)
    if a.preset == "L":
        make_large(a, rnd)
        return
    if a.preset == "M":
        make_medium(a, rnd)
        return

    folders = [""]
    for i in range(max(1, a.files // 60)):
        parent = rnd.choice(folders)
        name = f"d{i:04d}"
        if a.hidden and rnd.random() < 0.1:
            name = "." + name
        folders.append(os.path.join(parent, name))
    for f in folders:
        os.makedirs(os.path.join(a.root, f), exist_ok=True)

    # A small pool of sizes, so that most sizes are shared by files that are not copies.
    largest = 4 * 1024 if a.preset == "N" else 64 * 1024
    sizes = [rnd.randint(512, largest) for _ in range(max(8, a.files // 40))]
    originals = []
    groups = {}
    n_unique = int(a.files * (1 - a.copies))
    for i in range(n_unique):
        folder = rnd.choice(folders)
        name = f"f{i:06d}.bin"
        if a.hidden and rnd.random() < 0.05:
            name = "." + name
        rel = os.path.join(folder, name)
        data = rnd.randbytes(rnd.choice(sizes))
        with open(os.path.join(a.root, rel), "wb") as fh:
            fh.write(data)
        originals.append((rel, data))
        groups[rel] = [rel]
    for i in range(a.files - n_unique):
        src, data = rnd.choice(originals)
        rel = os.path.join(rnd.choice(folders), f"c{i:06d}.bin")
        with open(os.path.join(a.root, rel), "wb") as fh:
            fh.write(data)
        groups[src].append(rel)

    # Large files of one size: pairs that differ at the start, the end, the middle, or not at all.
    for i in range(a.large):
        base = rnd.randbytes(a.large_size)
        variants = {"same": base, "start": b"X" + base[1:], "end": base[:-1] + b"X",
                    "middle": base[: len(base) // 2] + b"X" + base[len(base) // 2 + 1:]}
        folder = rnd.choice(folders)
        first = os.path.join(folder, f"large{i}_a.dat")
        with open(os.path.join(a.root, first), "wb") as fh:
            fh.write(base)
        groups[first] = [first]
        for kind, data in variants.items():
            rel = os.path.join(rnd.choice(folders), f"large{i}_{kind}.dat")
            with open(os.path.join(a.root, rel), "wb") as fh:
                fh.write(data)
            if kind == "same":
                groups[first].append(rel)
            else:
                groups[rel] = [rel]

    if a.sets:
        for members in groups.values():
            if len(members) > 1:
                print("\t".join(sorted(members)))


def write(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as fh:
        fh.write(data)


def make_large(a, rnd):
    """Two dozen files of 48 MiB, all the same size: identical pairs, and files that differ from
    a common base in one byte near the start, near the end or in the middle."""
    size = 48 * 1024 * 1024
    for b in range(3):
        base = bytearray(rnd.randbytes(size))
        write(a.root, f"l{b}/base.dat", base)
        write(a.root, f"l{b}/copy/base.dat", base)
        for kind, offset in (("start", 100), ("middle", size // 2), ("end", size - 100)):
            changed = bytearray(base)
            changed[offset] ^= 0xFF
            write(a.root, f"l{b}/{kind}.dat", changed)
            write(a.root, f"l{b}/copy/{kind}-2.dat", changed if kind != "middle" else base)
        other = bytearray(base)
        other[size // 3] ^= 0x55
        write(a.root, f"l{b}/other.dat", other)


def make_medium(a, rnd):
    """1,000 files of 0.5 to 4 MiB, half of them copies."""
    originals = []
    for i in range(a.files // 2):
        data = rnd.randbytes(rnd.randint(512 * 1024, 4 * 1024 * 1024))
        rel = f"m{i % 20:02d}/f{i:04d}.bin"
        write(a.root, rel, data)
        originals.append(data)
    for i in range(a.files - a.files // 2):
        write(a.root, f"c{i % 20:02d}/c{i:04d}.bin", rnd.choice(originals))


if __name__ == "__main__":
    main()
