#pragma once

#include <vector>

#include "engine/physics/PhysicsBody.h"

namespace marevane {

class Rover;

/// The physics of a race copy: its body, and the wheels that are pinned to it and driven by motors.
class Chassis {
public:
    /// The wheels must still be where the race copy put them.
    Chassis(Rover& rover, int level);

    /// Puts body and wheels into the world: level, at rest and with every wheel on its axle. `offset` is
    /// the race world's position.
    void assemble(engine::Vec2 offset);
    /// Takes them out again, so that a parked rover costs nothing and touches nothing.
    void disassemble();

    /// Exists also while it is not in the world.
    engine::PhysicsBody& body() const { return *body_; }

    void jump(int power);
    void setGravityEnabled(bool enabled);
    void startNoClip();
    void stopNoClip();
    bool isInNoClip() const;

private:
    std::vector<engine::PhysicsBody*> bodies() const;

    Rover& rover_;
    const int level_;
    engine::Ref<engine::PhysicsBody> body_;
    std::vector<engine::Vec2> axles_;  ///< From the rover's origin.
};

}  // namespace marevane
