"""Reads the files of assets/terrain, whose README describes them."""

import bisect
from dataclasses import dataclass, field

import features

MARKER_HEIGHT = 28  # markers answer to a rover's body, not to its wheels
DIAMOND_HEIGHT = 30
DIAMOND_SPACING = 50
ARC_HEIGHT = 140  # just under the top of a first-level jump
ARC_CLEARANCE = 50
ARC_SAG = 6


@dataclass
class Profile:
    """A segment or a skyline, in whole points from its upper left corner."""

    number: int
    title: str
    surface: list = field(default_factory=lambda: [(0, 0)])
    jump: list = field(default_factory=list)
    noclip: list = field(default_factory=list)
    diamonds: list = field(default_factory=list)

    @property
    def width(self):
        return self.surface[-1][0]

    def height_at(self, x):
        if not 0 <= x <= self.width:
            raise ValueError(f"x = {x:g} lies outside the ground laid so far")
        right = max(1, bisect.bisect_left([corner[0] for corner in self.surface], x))
        (x0, y0), (x1, y1) = self.surface[right - 1 : right + 1]
        return y0 + (y1 - y0) * (x - x0) / (x1 - x0)

    def add(self, shape, jump=None, noclip=None, diamonds=0, arc=0, **measures):
        left, base = self.surface[-1]
        corners = [(round(left + x), round(base + y)) for x, y in shape(**measures)]
        if any(a[0] >= b[0] for a, b in zip([(left, base)] + corners, corners)):
            raise ValueError("too narrow for its edges")
        self.surface += corners

        for markers, lead in ((self.jump, jump), (self.noclip, noclip)):
            if lead is not None:
                markers.append((left - lead, self.height_at(left - lead) + MARKER_HEIGHT))

        middle = (left + self.width) / 2
        for place in _centred(diamonds):
            x = middle + place * DIAMOND_SPACING
            self.diamonds.append((x, self.height_at(x) + DIAMOND_HEIGHT))
        apex = max(base + ARC_HEIGHT, max(y for _, y in corners) + ARC_CLEARANCE)
        for place in _centred(arc):
            self.diamonds.append((middle + place * DIAMOND_SPACING, apex - ARC_SAG * place**2))


def _centred(count):
    return [i - (count - 1) / 2 for i in range(count)]


def _read_line(words, profiles):
    if words[0].rstrip(".").isdigit():
        if int(words[0].rstrip(".")) != len(profiles) + 1:
            raise ValueError(f"number {len(profiles) + 1} comes next")
        profiles.append(Profile(len(profiles) + 1, " ".join(words[1:])))
    elif words[0] in features.BY_NAME and profiles:
        pairs = (word.split("=") for word in words[1:])
        measures = {name: float(value) if "." in value else int(value) for name, value in pairs}
        profiles[-1].add(features.BY_NAME[words[0]], **measures)
    else:
        raise ValueError(f"unexpected '{words[0]}'")


def read(path):
    profiles = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = line.partition("#")[0].split()
        try:
            if words:
                _read_line(words, profiles)
        except (TypeError, ValueError, ZeroDivisionError) as error:
            raise SystemExit(f"{path}:{number}: {error}") from error
    return profiles
