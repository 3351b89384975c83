#pragma once

#include "engine/scene/Node.h"

namespace marevane::test {

/// A two-wheeled car on bumpy ground, built from the engine alone inside a parent node that is the
/// physics frame. It adds itself to the running scene.
struct MotorCar {
    static constexpr int kGroundTag = 3;
    static constexpr float kWheelRadius = 10;
    static constexpr float kGroundLength = 20'000;

    explicit MotorCar(engine::Vec2 parentPosition = {});

    engine::Ref<engine::Node> parent;
    engine::Ref<engine::Node> body;
    engine::Ref<engine::Node> frontWheel;
};

}  // namespace marevane::test
