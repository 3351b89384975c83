"""The light and shadow polygons that give the ground its facets. The sun stands to the left."""

import itertools
import math
import random

from mesh import turn

CRUST = 6  # the bright edge that sets the ground off from the sky
LEVEL = 0.03  # gentler slopes than this count as level
CLIFF = 1.2  # steeper ones get a facet of their own
STONE_SPACING = 190


def _lowered(corners, depth):
    return [(x, y - depth) for x, y in corners]


def _crust(surface):
    return [[a, b] + _lowered([b, a], CRUST) for a, b in zip(surface, surface[1:])]


def _runs(surface):
    """Yields (direction, corners) for each stretch that rises (above 0), is level or falls."""

    def direction(facet):
        (x0, y0), (x1, y1) = facet
        slope = (y1 - y0) / (x1 - x0)
        return sum((slope > limit) - (slope < -limit) for limit in (LEVEL, CLIFF))

    for sign, group in itertools.groupby(zip(surface, surface[1:]), direction):
        facets = list(group)
        yield sign, [facets[0][0]] + [end for _, end in facets]


def _flank(corners, chance, reach):
    """The facet under a slope, whose corners are given from its top to its foot."""
    (top_x, top_y), (foot_x, foot_y) = corners[0], corners[-1]
    run, fall = foot_x - top_x, top_y - foot_y
    depth = reach * min(70, 10 + 0.16 * abs(run) + 0.3 * fall) * chance.uniform(0.8, 1.2)
    knee = (top_x + run * chance.uniform(0.02, 0.1), top_y - 0.6 * fall - 0.35 * depth)
    tip = (top_x + run * chance.uniform(0.3, 0.5), foot_y - depth)
    return _without_straight_corners(corners + [tip, knee])


def _ledge(corners, chance):
    left, right = corners[0], corners[-1]
    width = right[0] - left[0]
    depth = min(26, 4 + 0.1 * width) * chance.uniform(0.6, 1)
    tip = (left[0] + width * chance.uniform(0.2, 0.8), min(y for _, y in corners) - depth)
    return _without_straight_corners(corners + [tip])


def _without_straight_corners(polygon):
    kept = polygon[:1]
    for corner, following in zip(polygon[1:], polygon[2:] + polygon[:1]):
        if abs(turn(kept[-1], corner, following)) > 0.1 * math.dist(kept[-1], following):
            kept.append(corner)
    return kept


def _stone(x, y, size, chance):
    """A buried stone: its lit side and its dark side."""

    def corner(degrees, distance=1):
        angle = math.radians(degrees + chance.uniform(-14, 14))
        radius = size * distance * chance.uniform(0.85, 1.15)
        return x + 1.35 * radius * math.cos(angle), y + radius * math.sin(angle)

    ring = [corner(degrees) for degrees in (70, 130, 190, 250, 310, 10)]
    centre = corner(130, 0.15)
    return ring[:3] + [centre], ring[2:] + [ring[0], centre]


def _stones(profile, chance):
    for left in range(0, profile.width - STONE_SPACING + 1, STONE_SPACING):
        x = left + STONE_SPACING * chance.uniform(0.2, 0.8)
        nearby = [y for corner_x, y in profile.surface if abs(corner_x - x) < STONE_SPACING]
        depth = chance.uniform(115, 290)
        yield _stone(x, min(nearby) - depth, chance.choice((6, 8, 11, 15, 21)), chance)


def shade(profile):
    """Returns the light polygons and the shadow polygons of a segment."""
    chance = random.Random(profile.title)
    light, shadow = _crust(profile.surface), []
    # The facets reach up into the crust, so that no hairline shows between the two.
    for direction, corners in _runs(profile.surface):
        if direction > 0:
            light.append(_flank(_lowered(corners[::-1], CRUST - 1), chance, reach=0.6))
        elif direction < 0:
            shadow.append(_flank(_lowered(corners, CRUST - 1), chance, reach=1))
        else:
            light.append(_ledge(_lowered(corners, CRUST - 1), chance))
    for lit, dark in _stones(profile, chance):
        light.append(lit)
        shadow.append(dark)
    return light, shadow
