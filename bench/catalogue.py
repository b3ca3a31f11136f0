#!/usr/bin/env python3
"""Reads what bench/catalogue.sh needs from files.

Usage: catalogue.py plan LOG OFFSET      (the last plan auto_explain logged after byte OFFSET of the
                                          server's log for the program's set query, the one that
                                          groups by size and hash)
       catalogue.py duration LOG OFFSET  (the median time of the set query's runs logged after
                                          OFFSET, in seconds: the server's part of a listing)
       catalogue.py published OUTPUT     (a publish's "added removed unchanged", from its messages)"""
import re
import statistics
import sys


def set_queries(path, offset):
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
    return found


def published(path):
    text = open(path, encoding="utf-8").read()
    m = re.search(r"(\d+) added, (\d+) removed, (\d+) unchanged", text)
    if not m:
        sys.exit("no publish message in: " + text)
    print(*m.groups())


if __name__ == "__main__":
    if sys.argv[1] == "plan":
        print("\n".join(set_queries(sys.argv[2], int(sys.argv[3]))[-1]))
    elif sys.argv[1] == "duration":
        ms = [float(re.search(r"duration: ([0-9.]+) ms", e[0]).group(1)) for e in set_queries(sys.argv[2], int(sys.argv[3]))]
        print("%.2f" % (statistics.median(ms) / 1000))
    else:
        published(sys.argv[2])
