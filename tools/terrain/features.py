"""The shapes that a stretch of ground is put together from.

Each takes its width and its own measures, in points, and returns the corners of its surface from
left to right. The surface begins at (0, 0), which is left out, and the last corner is at x = width.
"""

import math
import random

FACET = 60  # curves are cut into facets about this wide
LONGEST_FACET = 160


def _curve(width, height_at, least=6):
    facets = max(least, 2 * round(width / FACET / 2))
    return [(width * i / facets, height_at(i / facets)) for i in range(1, facets + 1)]


def _repeat(corners, count):
    width, rise = corners[-1]
    return [(x + i * width, y + i * rise) for i in range(count) for x, y in corners]


def _swell(t):
    return (1 - math.cos(2 * math.pi * t)) / 2


def ramp(width, rise):
    """A straight incline; a narrow one is a cliff or a drop."""
    facets = math.ceil(width / LONGEST_FACET)
    return [(width * i / facets, rise * i / facets) for i in range(1, facets + 1)]


def flat(width):
    return ramp(width, 0)


def slope(width, rise):
    """An incline that begins and ends level."""
    return _curve(width, lambda t: rise * _swell(t / 2), least=4)


def hills(width, height, count=1):
    return _repeat(_curve(width / count, lambda t: height * _swell(t)), count)


def dips(width, depth, count=1):
    return hills(width, -depth, count)


def crater(width, depth, rim):
    flank = 0.15 * width
    bowl = dips(width - 2 * flank, depth + rim)
    return [(flank, rim)] + [(flank + x, rim + y) for x, y in bowl] + [(width, 0)]


def ridges(width, height, count=1, peak=0.5):
    """Sharp crests; `peak` is how far along each one its top lies."""
    each = width / count
    up = ramp(each * peak, height)
    down = [(each * peak + x, height + y) for x, y in ramp(each * (1 - peak), -height)]
    return _repeat(up + down, count)


def steps(width, rise, count, edge=24):
    """`rise` is that of the whole flight and `edge` the width of one riser."""
    each, riser = width / count, rise / count
    return _repeat([(edge, riser)] + [(edge + x, riser) for x, _ in flat(each - edge)], count)


def wall(width, height, edge=24):
    """A flat-topped block whose sides are `edge` wide."""
    return [(edge, height)] + [(edge + x, height) for x, _ in flat(width - 2 * edge)] + [(width, 0)]


def pit(width, depth, edge=24):
    return wall(width, -depth, edge)


def rubble(width, height, count):
    """Uneven stones, none taller than `height`. The same measures give the same stones."""
    chance = random.Random(f"{width} {height} {count}")
    each = width / count
    corners = []
    for i in range(count):
        corners.append((each * (i + chance.uniform(0.42, 0.58)), height * chance.uniform(0.55, 1)))
        corners.append((each * (i + 1), height * chance.uniform(0, 0.2)))
    return corners[:-1] + [(width, 0)]


BY_NAME = {
    shape.__name__: shape
    for shape in (flat, ramp, slope, hills, dips, crater, ridges, steps, wall, pit, rubble)
}
