"""Lays the Latin and Cyrillic letters of a font out as a bitmap font, in the text .fnt format.

Usage: bitmap_font.py FONT FNT_OUT SVG_OUT
"""

import struct
import sys
from pathlib import Path

FAMILY = "Yanone Kaffeesatz"  # the name under which the renderer finds FONT
# In pixels, two to a point.
SIZE = 128
LINE_HEIGHT = 152
BASELINE = 120
OVERHANG = 12  # room for ink beyond a glyph's advance
GAP = 2
PAGE_WIDTH = 2048

CHARACTERS = [
    *range(0x20, 0x7F),
    *range(0xA1, 0xAD),  # 0xAD, the soft hyphen, draws nothing
    *range(0xAE, 0x100),
    *range(0x410, 0x450),
    *map(ord, "ЁёĄąĆćĘęĞğİıŁłŃńŒœŚśŞşŹźŻż–‘’“”…€"),
]


class Font:
    """The advance widths of an OpenType font."""

    def __init__(self, path):
        self.data = path.read_bytes()
        records = (self.read(12 + 16 * i, "4sII") for i in range(self.word(4)))
        self.tables = {tag.decode(): offset for tag, _, offset in records}
        self.character_map = self.find_character_map()

    def read(self, offset, layout):
        return struct.unpack_from(">" + layout, self.data, offset)

    def word(self, offset):
        return self.read(offset, "H")[0]

    def find_character_map(self):
        """The offset of the table of Unicode ranges (format 4)."""
        cmap = self.tables["cmap"]
        for i in range(self.word(cmap + 2)):
            platform, encoding, offset = self.read(cmap + 4 + 8 * i, "HHI")
            if (platform, encoding) == (3, 1):
                return cmap + offset
        raise ValueError("the font has no Unicode map")

    def glyph(self, code):
        """The glyph index of a character; 0 when the font lacks it."""
        stride = self.word(self.character_map + 6)
        ends = self.character_map + 14
        entry = next(at for at in range(ends, ends + stride, 2) if self.word(at) >= code)
        start, delta, indirect = (self.word(entry + 2 + column * stride) for column in (1, 2, 3))
        if code < start:
            return 0
        index = self.word(entry + 2 + 3 * stride + indirect + 2 * (code - start)) if indirect else code
        return (index + delta) & 0xFFFF if index else 0

    def advance(self, code):
        """In ems."""
        last_metric = self.word(self.tables["hhea"] + 34) - 1
        units = self.word(self.tables["hmtx"] + 4 * min(self.glyph(code), last_metric))
        return units / self.word(self.tables["head"] + 18)


def main(font_path, fnt_out, svg_out):
    font = Font(font_path)
    chars, texts = [], []
    x, y = GAP, GAP
    for code in sorted(filter(font.glyph, CHARACTERS)):
        advance = round(font.advance(code) * SIZE)
        width = advance + 2 * OVERHANG
        if x + width + GAP > PAGE_WIDTH:
            x, y = GAP, y + LINE_HEIGHT + GAP
        chars.append(
            f"char id={code} x={x} y={y} width={width} height={LINE_HEIGHT} "
            f"xoffset={-OVERHANG} yoffset=0 xadvance={advance} page=0 chnl=15"
        )
        texts.append(f'<text x="{x + OVERHANG}" y="{y + BASELINE}">&#{code};</text>')
        x += width + GAP
    page_height = y + LINE_HEIGHT + GAP

    header = [
        f'info face="{FAMILY}" size={SIZE} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing={GAP},{GAP}',
        f"common lineHeight={LINE_HEIGHT} base={BASELINE} scaleW={PAGE_WIDTH} scaleH={page_height} pages=1 packed=0",
        f'page id=0 file="{fnt_out.stem}.png"',
        f"chars count={len(chars)}",
    ]
    fnt_out.write_text("\n".join(header + chars) + "\n")
    svg_out.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{PAGE_WIDTH}" height="{page_height}" fill="#fff" '
        f'font-family="{FAMILY}" font-weight="bold" font-size="{SIZE}">{"".join(texts)}</svg>'
    )


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
