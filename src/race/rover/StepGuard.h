#pragma once

#include "engine/scene/Node.h"
#include "race/RaceTypes.h"

namespace marevane {

/// Remembers a node's last healthy transform, to go back to should the physics turn its rotation to NaN.
class StepGuard {
public:
    /// A bot is sent to the origin instead.
    void check(engine::Node& node, Type type);

private:
    engine::Vec2 lastPosition_;
    int lastRotation_ = 0;
};

}  // namespace marevane
