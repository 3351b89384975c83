#pragma once

#include <cmath>

#include "engine/core/Geometry.h"

/// What the boosts do to a body's motion. Pushes are per frame, speeds in points a second.
namespace marevane::boost {

constexpr float kTopSpeed = 500;
constexpr float kFlightSpeed = 250;
constexpr float kClimbSpeed = 100;
constexpr float kTunnelCrawlSpeed = 50;
constexpr float kTunnelPush = 10;

/// A tenth of the way to the target.
constexpr float easeTowards(float value, float target) {
    return value + (target - value) * 0.1f;
}

/// Up and forward, given in the frame of a body turned clockwise by `degrees`.
inline engine::Vec2 jumpImpulse(float degrees, float mass, int power) {
    const float sin = std::sin(degrees * engine::kRadiansPerDegree);
    const float cos = std::cos(degrees * engine::kRadiansPerDegree);
    return engine::Vec2{0.5f * cos - sin, 0.5f * sin + cos} * (50 * mass * power);
}

/// Speeds up to cruising speed, climbs while the ground is near and levels out once it is not.
constexpr engine::Vec2 flightVelocity(engine::Vec2 velocity, bool groundIsNear) {
    if (velocity.x < kFlightSpeed) velocity.x = easeTowards(velocity.x, kFlightSpeed);
    if (groundIsNear && velocity.y < kClimbSpeed) velocity.y = easeTowards(velocity.y, kClimbSpeed);
    if (!groundIsNear && velocity.y > 0) velocity.y = easeTowards(velocity.y, 0);
    return velocity;
}

/// The angular velocity of a flying rover tilted by `degrees`: a hundredth of the tilt's remainder by 180,
/// negated where its remainder by 360 is 180 or more; both remainders keep the tilt's sign. So 90 turns at
/// 0.9, 190 at -0.1, 350 at -1.7 and -30 at -0.3. On its back that would be nothing and hold it there for
/// good, so it takes the rate of one degree further on.
constexpr float rightingRate(int degrees) {
    if (degrees % 360 != 0 && degrees % 180 == 0) ++degrees;
    return 0.01f * (degrees % 360 >= 180 ? -degrees % 180 : degrees % 180);
}

}  // namespace marevane::boost
