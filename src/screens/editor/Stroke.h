#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/data/RoverRecord.h"

namespace marevane {

/// What a stroke becomes.
struct Outlines {
    std::vector<engine::Vec2> body;  ///< Coarse, for the physics.
    std::vector<engine::Vec2> draw;  ///< Fine, for the look and for the wheels to sit on.
};

/// The path of the finger that draws a rover.
class Stroke {
public:
    static constexpr std::size_t kMaxPoints = RoverRecord::kMaxPoints;

    void begin(engine::Vec2 point) { points_ = {point}; }
    /// False, and the point is dropped, once the stroke is full.
    bool append(engine::Vec2 point);
    void clear() { points_.clear(); }
    bool isEmpty() const { return points_.empty(); }
    const std::vector<engine::Vec2>& points() const { return points_; }

    /// Draws a straight line from `release` back to the start. False when it would cross `obstacle`.
    bool close(engine::Vec2 release, const engine::Rect& obstacle);

    /// Keeps corners well apart, and snaps them to grids that cover `screen`. Nothing when the draw
    /// outline comes to one of its corners twice.
    std::optional<Outlines> snap(engine::Size screen) const;

private:
    std::vector<engine::Vec2> points_;
};

}  // namespace marevane
