#!/usr/bin/env python3
"""Checks that velkaro-cli's manual page names every command and option the program's own
usage texts offer.

Usage: check_man_pages.py VELKARO_CLI MAN_PAGE(.gz)
"""
import gzip
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(-o|-h|--[a-z][a-z-]*)")
COMMANDS = ("import", "info", "persons", "layout", "render", "publish", "relationship",
            "person")


def usage(cli, *args):
    done = subprocess.run([cli, *args], capture_output=True, text=True, check=False)
    return done.stdout + done.stderr


def main():
    cli, page = sys.argv[1], sys.argv[2]
    opener = gzip.open if page.endswith(".gz") else open
    with opener(page, "rt", encoding="utf-8") as source:
        text = source.read().replace("\\-", "-")
    texts = [usage(cli, "--help")] + [usage(cli, command, "--help")
                                      for command in ("layout", "render", "publish", "relationship",
                                                      "person")]
    offered = set()
    for t in texts:
        offered.update(OPTION.findall(t))
    missing = sorted(o for o in offered if not re.search(r"(?<![\w-])" + re.escape(o) + r"\b", text))
    missing += [c for c in COMMANDS if not re.search(r"\b" + c + r"\b", text)]
    if len(offered) < 15:
        print(f"only {len(offered)} options found in the usage texts: {sorted(offered)}")
        return 1
    for name in missing:
        print(f"{page}: {name} is not in the manual page")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
