#pragma once

#include "engine/physics/PhysicsBody.h"

namespace marevane {

/// Slows the user's rover while a finger rests on the screen.
struct Brake {
    static constexpr float kCrawlSpeed = 50;
    static constexpr float kSlowingPerFrame = 5;

    void step(engine::PhysicsBody& body) const {
        const engine::Vec2 velocity = body.getVelocity();
        if (touching && velocity.x > kCrawlSpeed)
            body.setVelocity({velocity.x - kSlowingPerFrame, velocity.y});
    }

    bool touching = false;
};

}  // namespace marevane
