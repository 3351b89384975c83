#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace marevane {

class ScreenLayer;

/// Floats the race world up and down, so that its terrain stays in view behind the menus.
class WorldDrift {
public:
    explicit WorldDrift(ScreenLayer& layer) : layer_(layer) {}

    void setRunning(bool running) { running_ = running; }
    void step(float seconds);

private:
    bool isGroundAbove(engine::Vec2 probe, float top);
    /// Infinite when there is no ground down to `bottom`.
    float heightOverGround(engine::Vec2 probe, float bottom);
    /// `direction` is 1 to rise and -1 to sink.
    void accelerate(float direction, float seconds);

    ScreenLayer& layer_;
    bool running_ = true;
    float driftVelocity_ = 0;  ///< Points a frame.
    std::vector<engine::Vec2> hits_;
};

}  // namespace marevane
