#!/usr/bin/env python3
"""Validates content folders against the JSON schemas in content/schema.

Usage: check-content-schema.py [--require-schema-key] FOLDER...

A file's kind comes from where it lies in its folder (app.json, the scenes app.json lists or
scenes/, prefabs/, anim/, fx/); a "$schema" key, when present, must name that kind's schema. With
--require-schema-key every file must have one (the shipped content does, for editors).
Prints one line per fault, FILE: JSON-PATH: message, and exits 1 if there were any.
"""
import json
import pathlib
import sys

import jsonschema
from referencing import Registry, Resource
from referencing.jsonschema import DRAFT202012

SCHEMA_DIR = pathlib.Path(__file__).resolve().parent.parent / "content" / "schema"
KINDS = {"scenes": "scene", "prefabs": "prefab", "anim": "controller", "fx": "particles"}


def kind_of(relative, scene_files):
    if relative.as_posix() == "app.json":
        return "app"
    if relative.as_posix() in scene_files:
        return "scene"
    if relative.parts[0] == "music" and len(relative.parts) > 1:
        return "ambience" if relative.name.endswith("-ambience.json") else "tune"
    return KINDS.get(relative.parts[0]) if len(relative.parts) > 1 else None


def scene_files_of(folder):
    """The files app.json lists as scenes, wherever they lie."""
    try:
        scenes = json.loads((folder / "app.json").read_text()).get("scenes", {})
        return {f for f in scenes.values() if isinstance(f, str)}
    except (OSError, ValueError, AttributeError):
        return set()


def main(argv):
    require = "--require-schema-key" in argv
    folders = [pathlib.Path(a) for a in argv if not a.startswith("--")]
    schemas = {p.name: json.loads(p.read_text()) for p in SCHEMA_DIR.glob("*.schema.json")}
    registry = Registry().with_resources(
        (name, Resource.from_contents(s, default_specification=DRAFT202012))
        for name, s in schemas.items())
    faults = []
    for name, schema in schemas.items():
        try:
            jsonschema.Draft202012Validator.check_schema(schema)
        except jsonschema.SchemaError as error:
            faults.append(f"{SCHEMA_DIR / name}: not a valid schema: {error.message}")
    checked = 0
    for folder in folders:
        scene_files = scene_files_of(folder)
        for path in sorted(folder.rglob("*.json")):
            relative = path.relative_to(folder)
            kind = kind_of(relative, scene_files)
            if kind is None or relative.parts[0] == "schema":
                continue
            schema_name = f"{kind}.schema.json"
            try:
                document = json.loads(path.read_text())
            except ValueError as error:
                faults.append(f"{path}: -: malformed JSON: {error}")
                continue
            named = document.get("$schema") if isinstance(document, dict) else None
            if named is None and require:
                faults.append(f"{path}: -: no \"$schema\" key naming {schema_name}")
            elif named is not None and pathlib.PurePosixPath(named).name != schema_name:
                faults.append(f"{path}: $schema: names {named}, expected {schema_name}")
            validator = jsonschema.Draft202012Validator(schemas[schema_name], registry=registry)
            for error in sorted(validator.iter_errors(document), key=lambda e: list(e.path)):
                faults.append(f"{path}: {error.json_path}: {error.message}")
            checked += 1
    for fault in faults:
        print(fault)
    if checked == 0:
        print("no content files found")
        return 1
    if not faults:
        print(f"schema ok: {checked} files")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
