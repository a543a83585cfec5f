#!/usr/bin/python3
"""The command line at its limits: a graph beyond the memory a graph may take, an import
within little address space, a sparse file that claims far more than it holds. Each case checks
the exit status, the message and the files together, so that none passes on one of them alone.

    limits_test.py --cli BIN --royal royal92.ged --family graph_family.ged --work FOLDER CASE
"""

import argparse
import os
import re
import resource
import subprocess
import sys


def run(command, work, address_space_mb=None, env=None):
    def limit():
        if address_space_mb:
            size = address_space_mb * 1024 * 1024
            resource.setrlimit(resource.RLIMIT_AS, (size, size))

    done = subprocess.run(command, cwd=work, capture_output=True, text=True,
                          preexec_fn=limit, env=dict(os.environ, **(env or {})), timeout=600)
    return done.returncode, done.stdout + done.stderr


def check(condition, what, output):
    if not condition:
        print(f"FAILED: {what}\n--- output ---\n{output}", file=sys.stderr)
        sys.exit(1)


def budget(args):
    # royal92's million cards show 3,000 labels: they fit in 2 GB, not in 1.
    picture = os.path.join(args.work, "huge.png")
    if os.path.exists(picture):
        os.remove(picture)
    status, output = run([args.cli, "render", args.royal, "--type", "bloodline", "--above", "999",
                          "--below", "999", "-o", picture], args.work,
                         env={"VELKARO_GRAPH_MEMORY_MB": "1000"})
    check(status == 1, f"status 1, not {status}", output)
    check(re.search(r"the graph places 1,000,000 persons and would need about [0-9.]+ GB of "
                    r"memory, more than the 1\.0 GB a graph may take: fewer generations", output),
          "the reason", output)
    check(not os.path.exists(picture), "no picture written", output)


def little_memory(args):
    many = os.path.join(args.work, "many.ged")
    document = os.path.join(args.work, "many.velk")
    with open(many, "w") as out:
        out.write("0 HEAD\n")
        for i in range(1, 1000001):
            out.write(f"0 @I{i}@ INDI\n1 NAME A /B/\n")
    try:
        status, output = run([args.cli, "import", "many.ged", "-o", "many.velk"], args.work,
                             address_space_mb=195)
        check(status == 1, f"status 1, not {status}", output)
        check("velkaro-cli: not enough memory to import" in output, "the reason", output)
        check(not os.path.exists(document), "no document written", output)
    finally:
        for path in (many, document):
            if os.path.exists(path):
                os.remove(path)


def sparse(args):
    # 60,000 bytes of a real family, then zeros up to 1 GB: read in pieces, and no room is
    # made for what the size claims.
    claimed = os.path.join(args.work, "sparse.ged")
    document = os.path.join(args.work, "sparse.velk")
    with open(args.family, "rb") as family, open(claimed, "wb") as out:
        out.write(family.read(60000))
        out.truncate(1 << 30)
    try:
        status, output = run([args.cli, "import", "sparse.ged", "-o", "sparse.velk"], args.work,
                             address_space_mb=585)
        check(status == 0, f"status 0, not {status}", output)
        check('Imported 20 persons from "sparse.ged"' in output, "the summary", output)
        check(os.path.getsize(document) > 0, "the document written", output)
    finally:
        for path in (claimed, document):
            if os.path.exists(path):
                os.remove(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--royal", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("case", choices=["budget", "little-memory", "sparse"])
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    {"budget": budget, "little-memory": little_memory, "sparse": sparse}[args.case](args)
    print("passed")


if __name__ == "__main__":
    main()
