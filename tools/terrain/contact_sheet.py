"""Draws segments side by side as SVG, cycling through the five zones, to judge them by eye."""

import shading

COLUMNS, CELL_WIDTH, CELL_HEIGHT = 2, 2300, 560
ZONES = [  # backdrop, fill, light, shadow
    ("#0b3941", "#ec963b", "#ffb86a", "#937341"),
    ("#3f2b31", "#a3a4a5", "#ebebeb", "#587177"),
    ("#613114", "#1e8094", "#9dd3d0", "#0f4c58"),
    ("#c5aa68", "#ed5866", "#ff9f6a", "#994153"),
    ("#cea153", "#dad4ad", "#fffbd2", "#b1a169"),
]


def _polygons(polygons, colour):
    outlines = (" ".join(f"{x:.1f},{-y:.1f}" for x, y in polygon) for polygon in polygons)
    return "".join(f'<polygon points="{outline}" fill="{colour}"/>' for outline in outlines)


def _dots(places, colour):
    return "".join(f'<circle cx="{x:.1f}" cy="{-y:.1f}" r="12" fill="{colour}"/>' for x, y in places)


def _cell(index, profile):
    backdrop, fill, light, shadow = ZONES[index // COLUMNS % len(ZONES)]
    lit, dark = shading.shade(profile)
    ground = profile.surface + [(profile.width, -CELL_HEIGHT), (0, -CELL_HEIGHT)]
    return (
        f'<svg x="{index % COLUMNS * CELL_WIDTH}" y="{index // COLUMNS * CELL_HEIGHT}" '
        f'width="{CELL_WIDTH}" height="{CELL_HEIGHT}"><rect width="100%" height="100%" fill="{backdrop}"/>'
        f'<text x="20" y="56" font-size="48" fill="white">{profile.number}. {profile.title}</text>'
        f'<g transform="translate(20 {CELL_HEIGHT / 2})">'
        f"{_polygons([ground], fill)}{_polygons(lit, light)}{_polygons(dark, shadow)}"
        f'{_dots(profile.diamonds, "white")}{_dots(profile.jump, "lime")}{_dots(profile.noclip, "magenta")}'
        "</g></svg>"
    )


def draw(profiles):
    width, height = COLUMNS * CELL_WIDTH, -(-len(profiles) // COLUMNS) * CELL_HEIGHT
    cells = "\n".join(_cell(index, profile) for index, profile in enumerate(profiles))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n{cells}\n</svg>\n'
