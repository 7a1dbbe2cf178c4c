"""Checks that each folder of src/ includes only from itself and the floors that cmake/floors.cmake puts below it."""

import re
import sys
from pathlib import Path

FLOOR = re.compile(r"^pupcast_floor\((\w+)([^)]*)\)", re.MULTILINE)
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def read_floors(root):
    """Maps each floor to the floors that it may include from."""
    floors = {}
    for name, libraries in FLOOR.findall((root / "cmake/floors.cmake").read_text()):
        floors[name] = {name}.union(*(floors.get(library, ()) for library in libraries.split()))
    return floors


def faults_of(source, floor, floors):
    """Yields the line number and a description of each include of the file that breaks the rule."""
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), start=1):
        include = INCLUDE.match(line)
        if not include:
            continue
        bracket, header = include.groups()
        folder = header.split("/")[0]
        if ".." in header or (bracket == '"' and folder not in floors):
            yield number, f"{header} is not a path from src/"
        elif folder in floors and folder not in floors[floor]:
            yield number, f"{floor}/ may not include {header}"


def find_faults(root):
    """Yields one line for each fault under the root's src/."""
    floors = read_floors(root)
    for source in sorted([*root.glob("src/**/*.h"), *root.glob("src/**/*.cpp")]):
        name = source.relative_to(root)
        floor = name.parts[1]
        if floor not in floors:
            yield f"{name}: is on no floor"
            continue
        for number, fault in faults_of(source, floor, floors):
            yield f"{name}:{number}: {fault}"


def main():
    """Prints the faults, and fails when there is one."""
    faults = list(find_faults(Path(__file__).resolve().parents[2]))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
