#!/usr/bin/env python3
"""Checks that the source folders include only folders of their own layer or below.

Usage: check_layers.py SRC_FOLDER. Prints each include that points the wrong way and exits 1
when there is one.
"""
import pathlib
import re
import sys

# Each folder and the folders its files may include besides its own, lowest layers first.
ALLOWED = {
    "base": set(),
    "family": {"base"},
    "layout": {"base", "family"},
    "kinship": {"base", "family", "layout"},
    "rm": {"base"},
    "framework": {"base"},
    "agent": {"base"},
    "navigation": {"base", "layout", "rm"},
    "scene": {"base", "family", "layout", "kinship", "rm", "framework", "navigation", "publish"},
    # What a published page holds of a family (plain C++ like the core).
    "publish": {"base", "family", "layout", "kinship"},
    # The page's viewer: the core, the navigation and the scene's plain arithmetic
    # (scene/scene_geometry.h), compiled to WebAssembly.
    "web": {"base", "family", "layout", "kinship", "rm", "navigation", "scene", "publish"},
    "cli": {"base", "family", "layout", "kinship", "rm", "scene", "navigation", "publish"},
    "guide": {"base", "framework", "agent"},
    "shell": {"base", "family", "layout", "kinship", "rm", "framework", "scene", "navigation",
              "agent", "guide"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z0-9_]+)/', re.MULTILINE)


def main() -> int:
    source = pathlib.Path(sys.argv[1])
    wrong = []
    for folder in sorted(p for p in source.iterdir() if p.is_dir()):
        if folder.name not in ALLOWED:
            wrong.append(f"{folder.name}/: a folder with no place among the layers")
            continue
        allowed = ALLOWED[folder.name] | {folder.name}
        for file in sorted(folder.rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
                if included not in allowed:
                    wrong.append(f"{file.relative_to(source)} includes {included}/")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
