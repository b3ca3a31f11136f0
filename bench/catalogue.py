#!/usr/bin/env python3
"""Reads what bench/catalogue.sh needs from files.

Usage: catalogue.py plan LOG OFFSET      (the last plan auto_explain logged after byte OFFSET of the
                                          server's log for the program's set query, the one that
                                          groups by size and hash)
       catalogue.py published OUTPUT     (a publish's "added removed unchanged", from its messages)"""
import re
import sys


def plan(path, offset):
    with open(path, "rb") as fh:
        fh.seek(offset)
        lines = fh.read().decode("utf-8", "replace").splitlines()
    entries, current = [], None
    for line in lines:
        if "plan:" in line and "duration:" in line:
            current = [line]
            entries.append(current)
        elif current is not None and line.startswith("\t"):
            current.append(line[1:])
        else:
            current = None
    found = [e for e in entries if any("GROUP BY size, hash" in l for l in e)]
    if not found:
        sys.exit("no plan of the set query in the log")
    print("\n".join(found[-1]))


def published(path):
    text = open(path, encoding="utf-8").read()
    m = re.search(r"(\d+) added, (\d+) removed, (\d+) unchanged", text)
    if not m:
        sys.exit("no publish message in: " + text)
    print(*m.groups())


if __name__ == "__main__":
    if sys.argv[1] == "plan":
        plan(sys.argv[2], int(sys.argv[3]))
    else:
        published(sys.argv[2])
