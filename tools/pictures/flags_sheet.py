"""Lays the country flags out on one sheet.

Usage: flags_sheet.py FLAGS_DIR PLIST_OUT SVG_OUT
"""

import base64
import math
import plistlib
import sys
from pathlib import Path

# Flags are only ever shown at a quarter of their 128 x 96 points, so few pixels do.
PIXELS_PER_POINT = 0.5
WIDTH, HEIGHT = 64, 48
PADDING = 2  # keeps neighbours out of a filtered edge
COLUMNS = 15
CROP = "24 18 272 204"  # the flag within its 320 x 240 picture, less the empty margin


def main(flags_dir, plist_out, svg_out):
    flags = sorted(flags_dir.glob("[a-z][a-z].png"))
    if not flags:
        sys.exit(f"no flags in {flags_dir}")
    cell_width, cell_height = WIDTH + 2 * PADDING, HEIGHT + 2 * PADDING
    frames, images = {}, []
    for index, flag in enumerate(flags):
        row, column = divmod(index, COLUMNS)
        x, y = column * cell_width + PADDING, row * cell_height + PADDING
        frames[f"{flag.stem.upper()}.png"] = {"frame": "{{%d,%d},{%d,%d}}" % (x, y, WIDTH, HEIGHT)}
        data = base64.b64encode(flag.read_bytes()).decode()
        images.append(
            f'<svg x="{x}" y="{y}" width="{WIDTH}" height="{HEIGHT}" viewBox="{CROP}">'
            f'<image width="320" height="240" href="data:image/png;base64,{data}"/></svg>'
        )

    metadata = {"pixelsPerPoint": PIXELS_PER_POINT, "textureFileName": f"{plist_out.stem}.png"}
    plist_out.write_bytes(plistlib.dumps({"frames": frames, "metadata": metadata}))
    width, height = COLUMNS * cell_width, math.ceil(len(flags) / COLUMNS) * cell_height
    svg_out.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(images)}</svg>'
    )


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
