#!/usr/bin/env python3
"""Checks that the files of one floor (a folder of src/, with its subfolders)
form layers: a file pair (x.h with x.cpp) is one unit, a unit depends on the
units whose headers it includes, and no chain of those dependencies comes back
to where it started. A file includes from the other floors only those named
with --below; the window's header may be included only by the units named
with --window.

Usage: include_layers.py FOLDER [--below FLOOR...] [--window HEADER UNIT...] [--layers]
Exits 1 and names each loop or forbidden include; --layers prints the units
by layer (0 depends on nothing inside the folder)."""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources_of(folder):
    """Each source file of the folder and the names it includes in quotes."""
    for path in sorted(folder.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path, INCLUDE.findall(path.read_text(encoding="utf-8"))


def units_of(folder):
    """Each unit's name and the units it includes, from the folder's files."""
    prefix = folder.name + "/"
    depends = {}
    for path, names in sources_of(folder):
        unit = path.stem
        deps = depends.setdefault(unit, set())
        for name in names:
            if name.startswith(prefix):
                included = pathlib.PurePosixPath(name).stem
                if included != unit:
                    deps.add(included)
    return depends


def includes_from_above(folder, below):
    """The includes of a floor beside the folder that is not one of `below`."""
    floors = {path.name for path in folder.resolve().parent.iterdir() if path.is_dir()}
    found = []
    for path, names in sources_of(folder):
        for name in names:
            floor = pathlib.PurePosixPath(name).parts[0]
            if floor in floors and floor != folder.name and floor not in below:
                found.append(f"{path.relative_to(folder)} includes {name}, from a floor not below {folder.name}")
    return found


def loops(depends):
    """The loops among the units (strongly connected parts of two or more)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for dep in sorted(depends.get(unit, ())):
            if dep not in index:
                visit(dep)
                low[unit] = min(low[unit], low[dep])
            elif dep in on_stack:
                low[unit] = min(low[unit], index[dep])
        if low[unit] == index[unit]:
            part = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part.append(member)
                if member == unit:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for unit in sorted(depends):
        if unit not in index:
            visit(unit)
    return found


def layers(depends):
    """Each unit's layer: one above the highest unit it depends on."""
    layer = {}

    def of(unit):
        if unit not in layer:
            layer[unit] = 0  # guards a loop, which `loops` reports
            layer[unit] = 1 + max((of(dep) for dep in depends.get(unit, ()) if dep in depends), default=-1)
        return layer[unit]

    for unit in depends:
        of(unit)
    return layer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--below", nargs="*", default=[], metavar="FLOOR",
                        help="the floors whose headers the folder may include")
    parser.add_argument("--window", nargs="+", metavar=("HEADER", "UNIT"),
                        help="a header and the only units that may include it")
    parser.add_argument("--layers", action="store_true")
    args = parser.parse_args()

    depends = units_of(args.folder)
    if not depends:
        print(f"no sources in {args.folder}")
        return 1
    problems = [f"loop: {' -> '.join(part)}" for part in loops(depends)]
    problems += includes_from_above(args.folder, set(args.below))
    if args.window:
        header, allowed = pathlib.PurePosixPath(args.window[0]).stem, set(args.window[1:])
        for unit, deps in sorted(depends.items()):
            if header in deps and unit not in allowed:
                problems.append(f"{unit} includes {args.window[0]}, which only {', '.join(sorted(allowed))} may")
    if args.layers:
        by_layer = {}
        for unit, level in layers(depends).items():
            by_layer.setdefault(level, []).append(unit)
        for level in sorted(by_layer):
            print(f"{level}: {' '.join(sorted(by_layer[level]))}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
