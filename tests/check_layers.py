#!/usr/bin/python3
"""The folders of src/ stand in floors, each on the ones below it: a source file may
include its own folder and the folders below, never one above. A folder this list does not
know fails too, so that a new one is given its floor."""
import os
import re
import sys

# From the ground up; the README's "How the code is laid out" says what each one holds.
FLOORS = ["base", "wizard", "pictures", "render", "page", "styles", "html", "servers",
          "documents", "bridge", "shell", "app"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def check(src):
    problems = []
    rank = {name: i for i, name in enumerate(FLOORS)}
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        if folder not in rank:
            problems.append(f"src/{folder}/ has no floor: add it to FLOORS in {__file__}")
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = match.group(1)
                    target = included.split("/")[0] if "/" in included else folder
                    if target in rank and rank[target] > rank[folder]:
                        problems.append(f"src/{folder}/{name}:{number}: includes {included}, "
                                        f"from {target}/, a floor above {folder}/")
    return problems


if __name__ == "__main__":
    found = check(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src"))
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)
