/*
 * Cuts ears from a shrinking list of corner indices, leaving the contour itself untouched. Process
 * first uses Area to put the list in counter-clockwise order, since Snip accepts left turns alone,
 * then walks round it and cuts wherever Snip agrees.
 */
#include "race/rover/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace marevane {

using engine::Vec2;

namespace {

/// Twice the area below which a corner counts as flat.
constexpr float kFlatCorner = 1e-10f;

}  // namespace

float Triangulate::Area(Contour contour) {
    if (contour.empty()) return 0;
    float twice = 0;
    Vec2 previous = contour.back();
    for (const Vec2 point : contour) {
        // Starting from the last point closes the contour. A square with sides of 2 sums to 8,
        // which gives an area of 4.
        twice += previous.cross(point);
        previous = point;
    }
    return twice / 2;
}

bool Triangulate::InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px,
                                 float Py) {
    const Vec2 a{Ax, Ay}, b{Bx, By}, c{Cx, Cy}, p{Px, Py};
    return (c - b).cross(p - b) >= 0 && (a - c).cross(p - c) >= 0 && (b - a).cross(p - a) >= 0;
}

bool Triangulate::Snip(Contour contour, int u, int v, int w, int n, std::span<const int> V) {
    const Vec2 a = contour[V[u]], b = contour[V[v]], c = contour[V[w]];
    if ((b - a).cross(c - a) < kFlatCorner) return false;
    for (int other = 0; other < n; ++other) {
        if (other == u || other == v || other == w) continue;
        const Vec2 p = contour[V[other]];
        // A point that repeats one of the triangle's corners counts as inside too, and blocks the
        // ear.
        if (InsideTriangle(a.x, a.y, b.x, b.y, c.x, c.y, p.x, p.y)) return false;
    }
    return true;
}

bool Triangulate::Process(Contour contour, std::vector<Vec2>& result) {
    int left = static_cast<int>(contour.size());
    if (left < 3) return false;

    std::vector<int> corners(contour.size());
    std::iota(corners.begin(), corners.end(), 0);
    if (Area(contour) <= 0) std::ranges::reverse(corners);

    const auto wrapped = [&left](int index) { return index < left ? index : 0; };
    // Two rounds without a cut end the walk. A square starts with 8 tries and gets 6 after its
    // first cut.
    int tries = 2 * left;
    for (int v = left - 1; left > 2;) {
        if (tries-- <= 0) return false;
        const int u = wrapped(v);
        v = wrapped(u + 1);
        const int w = wrapped(v + 1);
        if (!Snip(contour, u, v, w, left, corners)) continue;
        for (const int corner : {u, v, w}) result.push_back(contour[corners[corner]]);
        // After the erasure `v` indexes the following corner, or equals `left`, which wraps to 0.
        corners.erase(corners.begin() + v);
        tries = 2 * --left;
    }
    return true;
}

}  // namespace marevane
