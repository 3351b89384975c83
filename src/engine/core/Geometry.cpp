/*
 * Inverts affine maps and finds the upright bounds of mapped rectangles.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Affine Affine::inverse() const {
    const float determinant = xAxis.cross(yAxis);
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverted axes must be in place first: scale 2 with offset 6 becomes scale 0.5 with
    // offset -3.
    result.offset = -result.applyToDirection(offset);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // A side that points left or down moves the corner: width 4 mirrored from x 10 spans 6 to 10.
    return {corner + Vec2{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                          std::min(across.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace engine
