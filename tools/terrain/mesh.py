"""Cuts the ground under a surface into well-shaped triangles. Whole coordinates keep it exact."""

FLOOR_SPACING = 130


def turn(a, b, c):
    """Twice the triangle's area: positive when it runs counter-clockwise."""
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _clip_ears(points):
    """Triangulates a simple counter-clockwise polygon."""

    def is_ear(corners):
        a, b, c = (points[i] for i in corners)
        others = (points[i] for i in ring if i not in corners)
        return turn(a, b, c) > 0 and not any(
            turn(a, b, p) >= 0 and turn(b, c, p) >= 0 and turn(c, a, p) >= 0 for p in others
        )

    ring = list(range(len(points)))
    triangles = []
    while len(ring) > 2:
        ear = next(filter(is_ear, zip(ring[-1:] + ring, ring, ring[1:] + ring[:1])))
        triangles.append(ear)
        ring.remove(ear[1])
    return triangles


def _in_circle(a, b, c, p):
    def lift(q):
        return (q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2

    return lift(a) * turn(p, b, c) + lift(b) * turn(p, c, a) + lift(c) * turn(p, a, b) > 0


def _flip_to_delaunay(points, triangles):
    """Swaps inner edges until the smallest angle is as large as it can be."""
    facing = {}  # directed edge -> third corner of the triangle on its left

    def put(a, b, c):
        facing.update({(a, b): c, (b, c): a, (c, a): b})

    for triangle in triangles:
        put(*triangle)
    suspects = list(facing)
    while suspects:
        a, b = suspects.pop()
        c, d = facing.get((a, b)), facing.get((b, a))
        if None not in (c, d) and _in_circle(*(points[i] for i in (a, b, c, d))):
            del facing[a, b], facing[b, a]
            put(a, d, c)
            put(d, b, c)
            suspects += [(a, d), (d, b), (b, c), (c, a)]
    return sorted((a, b, c) for (a, b), c in facing.items() if a < min(b, c))


def build(surface, floor):
    """Returns the corners and triangles of the ground between `surface` and the height `floor`."""
    width = surface[-1][0]
    spans = max(1, round(width / FLOOR_SPACING))
    points = [(round(width * i / spans), floor) for i in range(spans + 1)] + surface[::-1]
    return points, _flip_to_delaunay(points, _clip_ears(points))
