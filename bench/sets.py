#!/usr/bin/env python3
"""Reads duplicate-set listings and says whether they agree.

Usage: sets.py compare FILE FILE...   (fdupes-style listings: paths, an empty line after each set)
       sets.py rdfind RESULTS         (prints rdfind's results file as an fdupes-style listing)
       sets.py kept FILE              (how many sets of the listing do not have exactly one file
                                       left on disk: 0 after a removal that kept one of each)
       sets.py sorted FILE            (the listing with each set's paths sorted and the sets sorted:
                                       tools list sets in orders of their own)"""
import os
import sys


def fdupes_sets(path):
    sets, current = set(), []
    with open(path, encoding="utf-8", errors="surrogateescape") as fh:
        for line in fh:
            line = line.rstrip("\n")
            if not line:
                if len(current) > 1:
                    sets.add(tuple(sorted(current)))
                current = []
            elif not line.startswith("#"):
                current.append(line)
    if len(current) > 1:
        sets.add(tuple(sorted(current)))
    return sets


def rdfind(path):
    groups = {}
    with open(path, encoding="utf-8", errors="surrogateescape") as fh:
        for line in fh:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split(" ", 7)
            if len(parts) < 8:
                continue
            _duptype, ident, _depth, _size, _device, _inode, _priority, name = parts
            groups.setdefault(ident.lstrip("-"), []).append(name)
    for members in groups.values():
        if len(members) > 1:
            print("\n".join(members))
            print()


def main():
    if sys.argv[1] == "rdfind":
        rdfind(sys.argv[2])
        return
    if sys.argv[1] == "kept":
        print(sum(1 for members in fdupes_sets(sys.argv[2])
                  if sum(os.path.lexists(m.encode("utf-8", "surrogateescape")) for m in members) != 1))
        return
    if sys.argv[1] == "sorted":
        out = sys.stdout.buffer
        for members in sorted(fdupes_sets(sys.argv[2])):
            out.write(b"".join(m.encode("utf-8", "surrogateescape") + b"\n" for m in members) + b"\n")
        return
    reference = fdupes_sets(sys.argv[2])
    ok = True
    for other in sys.argv[3:]:
        if fdupes_sets(other) != reference:
            ok = False
            print(f"differs: {other}", file=sys.stderr)
    print(len(reference))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
