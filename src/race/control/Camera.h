#pragma once

#include "engine/scene/Node.h"

namespace marevane {

/// Moves the race world so that its target stays a little left of and below the screen's centre.
class Camera {
public:
    explicit Camera(engine::Node& world) : world_(world) {}

    /// With `animate` the world glides to a new target, in place of whatever it was doing.
    void follow(engine::Node* target, bool animate);
    void release() { target_ = nullptr; }

    /// Waits while the world runs an action.
    void step();

private:
    engine::Node& world_;
    engine::Weak<engine::Node> target_;
};

}  // namespace marevane
