/*
 * Records a finger's path and turns it into the two outlines of a rover. Points are appended while
 * the finger moves, close() adds the straight way back to the start, and snap() then thins the
 * path into corners on a coarse and a fine grid.
 */
#include "screens/editor/Stroke.h"

#include <algorithm>

namespace marevane {

using namespace engine;

namespace {

constexpr float kCornerSpacing = 50;
constexpr float kDrawGrid = 10;
constexpr float kBodyGrid = 25;

/// The nearest multiple of `grid` from 0 and below `limit`; of two equally near, the lower.
float nearestGridLine(float value, float grid, float limit) {
    // On a grid of 10, 25 gives 20 and 26 gives 30. With a limit of 100 the highest line is 90, so
    // 99 gives 90 too.
    return grid * std::clamp(std::ceil(value / grid - 0.5f), 0.0f, std::ceil(limit / grid) - 1);
}

std::vector<Vec2> cornersOf(const std::vector<Vec2>& path, float grid, Size screen) {
    std::vector<Vec2> corners;
    for (const Vec2 point : path) {
        // The distance runs from the last snapped corner to the raw point, so the two grids may
        // keep different points.
        if (!corners.empty() && (point - corners.back()).length() <= kCornerSpacing) continue;
        corners.push_back(
            {nearestGridLine(point.x, grid, screen.width), nearestGridLine(point.y, grid, screen.height)});
    }
    return corners;
}

bool hasRepeat(const std::vector<Vec2>& corners) {
    for (auto corner = corners.begin(); corner != corners.end(); ++corner) {
        if (std::find(corners.begin(), corner, *corner) != corner) return true;
    }
    return false;
}

}  // namespace

bool Stroke::append(Vec2 point) {
    if (points_.size() >= kMaxPoints) return false;
    points_.push_back(point);
    return true;
}

bool Stroke::close(Vec2 release, const Rect& obstacle) {
    const Vec2 start = points_.front();
    // Without this the span would be zero, and the share below a division by zero.
    if (release == start) return true;

    // One point for each whole value along the axis on which the line is longer.
    const Vec2 span = release - start;
    const bool steep = std::abs(span.y) > std::abs(span.x);
    const auto major = steep ? &Vec2::y : &Vec2::x;
    const int step = span.*major > 0 ? -1 : 1;
    // From (14, 2) back to (10, 0) this adds x = 14, 13, 12 and 11, and stops at the start without
    // repeating it.
    for (int value = static_cast<int>(release.*major);; value += step) {
        const float share = (static_cast<float>(value) - start.*major) / span.*major;
        if (share <= 0) return true;
        Vec2 point = start + span * share;
        point.*major = static_cast<float>(value);
        if (obstacle.contains(point)) return false;
        append(point);
    }
}

std::optional<Outlines> Stroke::snap(Size screen) const {
    Outlines outlines{cornersOf(points_, kBodyGrid, screen), cornersOf(points_, kDrawGrid, screen)};
    if (hasRepeat(outlines.draw)) return std::nullopt;
    return outlines;
}

}  // namespace marevane
