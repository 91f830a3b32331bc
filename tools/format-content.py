#!/usr/bin/env python3
"""Formats content JSON the one way the repository keeps it.

Usage: format-content.py [--check] PATH...

Each PATH is a JSON file or a folder whose *.json files are taken. Keys keep the order the
file has them in, numbers keep the digits they were written with, and the layout is fixed:
one value a line, one space of indent a level, non-ASCII text as it is, a newline at the end.
With --check nothing is written: every file that would change is named and the exit code
is 1. A malformed file, or an object with a key twice, is named and left alone.
"""
import json
import pathlib
import sys


class Number(str):
    """A number as its digits were written, so formatting never rounds or respells it."""


def pairs(items):
    keys = [key for key, _ in items]
    for key in keys:
        if keys.count(key) > 1:
            raise ValueError(f"the key {json.dumps(key)} appears twice in one object")
    return dict(items)


def dump(value, level=0):
    if isinstance(value, Number):
        return str(value)
    if value is True:
        return "true"
    if value is False:
        return "false"
    if value is None:
        return "null"
    if isinstance(value, str):
        return json.dumps(value, ensure_ascii=False)
    inner = " " * (level + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        lines = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {dump(v, level + 1)}"
                 for k, v in value.items()]
        return "{\n" + ",\n".join(lines) + "\n" + " " * level + "}"
    if not value:
        return "[]"
    lines = [inner + dump(v, level + 1) for v in value]
    return "[\n" + ",\n".join(lines) + "\n" + " " * level + "]"


def formatted(text):
    document = json.loads(text, object_pairs_hook=pairs, parse_float=Number, parse_int=Number,
                          parse_constant=Number)
    return dump(document) + "\n"


def files(paths):
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            yield from sorted(path.rglob("*.json"))
        else:
            yield path


def main(argv):
    check = "--check" in argv
    paths = [a for a in argv if a != "--check"]
    if not paths:
        print(__doc__.strip().splitlines()[2])
        return 2
    status = 0
    for path in files(paths):
        text = path.read_text(encoding="utf-8")
        try:
            result = formatted(text)
        except ValueError as error:
            print(f"{path}: not formatted: {error}")
            status = 1
            continue
        if result == text:
            continue
        if check:
            print(f"{path}: not in the content formatting (run tools/format-content.py {path})")
            status = 1
        else:
            path.write_text(result, encoding="utf-8")
            print(f"formatted {path}")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
