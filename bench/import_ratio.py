#!/usr/bin/env python3
"""Times `velkaro-cli info FILE` (the whole import, in a process of its own) against a process
that only reads the file's lines with std::getline, in alternation, and prints the medians and
their ratio.

    import_ratio.py CLI FLOOR FILE [PAIRS]
"""
import statistics
import subprocess
import sys
import time


def timed(command):
    start = time.monotonic()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    return time.monotonic() - start


def main():
    cli, floor, path = sys.argv[1:4]
    pairs = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    timed([floor, path])  # the file into the page cache first
    imports, floors = [], []
    for _ in range(pairs):
        imports.append(timed([cli, "info", path]))
        floors.append(timed([floor, path]))
    imported = statistics.median(imports)
    floor_time = statistics.median(floors)
    print(f"  import {imported:.3f} s, getline floor {floor_time:.3f} s (medians of {pairs} "
          f"pairs): {imported / floor_time:.2f} x the floor", flush=True)


if __name__ == "__main__":
    main()
