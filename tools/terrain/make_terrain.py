#!/usr/bin/env python3
"""Turns a file of assets/terrain into the meshes and layers that the game reads."""

import argparse
import json
from pathlib import Path

import contact_sheet
import mesh
import profile_file
import shading

UNIT = (38.4, 21.6)  # points in a mesh unit, on a screen of 1280 x 720
THICKNESS = 110  # of the ground at its lowest: no rover falls through that in one step
SKYLINE_HEIGHT = 80  # of a skyline's ends above the game's baseline for it


def in_units(points, lift=0):
    return [[round(x / UNIT[0], 4), round((y + lift) / UNIT[1], 4)] for x, y in points]


def mesh_document(surface, floor):
    points, triangles = mesh.build(surface, floor)
    return {"verts": in_units(points, -floor), "triangles": triangles}


def skyline_documents(profile):
    return {"back": mesh_document(profile.surface, -SKYLINE_HEIGHT)}


def segment_documents(difficulty, profile):
    floor = min(y for _, y in profile.surface) - THICKNESS
    light, shadow = shading.shade(profile)
    return {
        difficulty: mesh_document(profile.surface, floor),
        f"{difficulty}_light": [in_units(polygon, -floor) for polygon in light],
        f"{difficulty}_shadow": [in_units(polygon, -floor) for polygon in shadow],
        f"{difficulty}_jump": in_units(profile.jump, -floor),
        f"{difficulty}_noclip": in_units(profile.noclip, -floor),
        f"{difficulty}_diamanti": in_units(profile.diamonds, -floor),
    }


def write(kind, profile, folder):
    documents = skyline_documents(profile) if kind == "skylines" else segment_documents(kind, profile)
    for stem, document in documents.items():
        path = folder / f"{stem}_0{profile.number}.json"
        if document:
            path.write_text(json.dumps(document, separators=(",", ":")), encoding="utf-8")
        else:
            path.unlink(missing_ok=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("--out", type=Path, metavar="FOLDER", help="write the resources there")
    parser.add_argument("--sheet", type=Path, metavar="SVG", help="draw a contact sheet")
    options = parser.parse_args()

    profiles = profile_file.read(options.source)
    if options.out:
        for profile in profiles:
            write(options.source.stem, profile, options.out)
    if options.sheet:
        options.sheet.write_text(contact_sheet.draw(profiles), encoding="utf-8")


if __name__ == "__main__":
    main()
