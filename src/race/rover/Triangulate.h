#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace marevane {

/// Cuts simple polygons into triangles by ear clipping.
class Triangulate {
public:
    using Contour = std::span<const engine::Vec2>;

    /// Appends counter-clockwise triangles, three points each. When the contour cannot be finished the
    /// answer is false, and the triangles cut so far stay. Cubic time at worst.
    static bool Process(Contour contour, std::vector<engine::Vec2>& result);

    /// Positive for a counter-clockwise contour.
    static float Area(Contour contour);

    /// Of the counter-clockwise triangle ABC; its edges count as inside.
    static bool InsideTriangle(float Ax, float Ay, float Bx, float By, float Cx, float Cy, float Px,
                               float Py);

    /// Whether corner `v`, between `u` and `w`, is an ear of the polygon that the first `n` of `V` index.
    static bool Snip(Contour contour, int u, int v, int w, int n, std::span<const int> V);
};

}  // namespace marevane
