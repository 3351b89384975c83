#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace engine::gl {

/// The whole pixels from (left, bottom) up to, but without, (right, top).
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelBox&) const = default;
    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool isEmpty() const { return right <= left || top <= bottom; }

    Rect rect() const {
        return {{static_cast<float>(left), static_cast<float>(bottom)},
                {static_cast<float>(width()), static_cast<float>(height())}};
    }

    /// Those pixels whose centres lie in `area`, grown by `margin`; none when the area is not finite.
    PixelBox within(const Rect& area, float margin = 0) const {
        if (isEmpty() || !Vec2{area.maxX(), area.maxY()}.isFinite()) return {};
        const auto edge = [](float at, int low, int high) {
            return static_cast<int>(
                std::lround(std::clamp(at, static_cast<float>(low), static_cast<float>(high))));
        };
        return {edge(area.minX() - margin, left, right), edge(area.minY() - margin, bottom, top),
                edge(area.maxX() + margin, left, right), edge(area.maxY() + margin, bottom, top)};
    }
};

inline bool isUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

}  // namespace engine::gl
