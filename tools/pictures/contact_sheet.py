"""Lays every built picture out on one sheet, with its name and its size in points.

Usage: contact_sheet.py RESOURCES_DIR SVG_OUT
"""

import base64
import struct
import sys
from pathlib import Path

SHEET_WIDTH = 2000
MIN_CELL, MAX_SIDE = 130, 470
GAP, CAPTION = 16, 36


def points(png):
    width, height = struct.unpack_from(">II", png, 16)
    return width // 2, height // 2


def shown_size(png):
    width, height = points(png)
    scale = min(1, MAX_SIDE / max(width, height))
    return MIN_CELL if width == 1 else width * scale, height * scale  # the game stretches strips too


def main(resources_dir, svg_out):
    pictures = [(path.stem, path.read_bytes()) for path in sorted(resources_dir.glob("*.png"))]
    pictures.sort(key=lambda picture: shown_size(picture[1])[1])
    cells = []
    x, y, bottom = GAP, GAP, 0
    for name, png in pictures:
        width, height = shown_size(png)
        if x + max(width, MIN_CELL) > SHEET_WIDTH:
            x, y = GAP, bottom
        cells.append(
            f'<text x="{x}" y="{y + 14}">{name}</text>'
            f'<text x="{x}" y="{y + 30}" opacity=".6">{"%d x %d" % points(png)}</text>'
            f'<image x="{x}" y="{y + CAPTION}" width="{width}" height="{height}" preserveAspectRatio="none" '
            f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        )
        x += max(width, MIN_CELL) + GAP
        bottom = y + CAPTION + height + GAP
    svg_out.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{bottom:.0f}" fill="#fff" '
        f'font-family="OSP-DIN" font-size="16"><rect width="100%" height="100%" fill="#2b3548"/>{"".join(cells)}</svg>'
    )


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
