/*
 * Decides in each call whether to fire a boost, from the rover's tilt, its lack of progress, the
 * ground ahead and its standing in the race. Being stuck comes first, then an obstacle, then a
 * negative position difference. Whatever is chosen goes through one method, which starts a
 * lock-out that silences the pilot for a second.
 */
#include "support/Pilot.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "race/terrain/GroundProbe.h"
#include "race/vehicle/Player.h"

namespace marevane::test {

using namespace engine;
using enum Active;

namespace {

constexpr float kLockOutSeconds = 1;
/// Without progress, before the pilot tries something.
constexpr float kPatienceSeconds = 2;
constexpr float kLookAhead = 140;
constexpr float kStride = 40;
constexpr float kSteepestDrivable = 0.6f;
constexpr float kHighestJumpable = 90;

// Where there is no surface the height counts as 0.
float groundY(float x) {
    return surfaceAt(x).value_or(Vec2{}).y;
}

}  // namespace

void Pilot::operator()(float seconds) {
    const Player& rover = *race_.player;
    lockOut_ -= seconds;
    if (lockOut_ > 0 || rover.isRunningBoost(FLY)) return;

    if (race_.getTime(Type::PLAYER) > kPatienceSeconds) {
        // A cosine below 0.3 means a tilt of more than about 72 degrees to either side, and full
        // turns make no difference. At 80 degrees it is 0.17, at 60 it is 0.5.
        const bool overturned = std::cos(rover.getRotation() * kRadiansPerDegree) < 0.3f;
        return overturned ? fireFirstReady({FLY, JUMP, SPEED}) : fireFirstReady({JUMP, SPEED, NOCLIP, FLY});
    }
    if (!rover.isInNoClip()) meetObstacle(rover);
    // The lock-out is tested again because meeting an obstacle may just have fired a boost.
    if (lockOut_ <= 0 && race_.getDiffPos(Type::PLAYER) < 0) fireFirstReady({SPEED, FLY});
}

void Pilot::meetObstacle(const Player& rover) {
    const Vec2 at = rover.getPosition() + race_.getPosition();
    const float here = groundY(at.x);
    const float foot = groundY(at.x + kLookAhead);
    const bool airborne = at.y - here > rover.height * 2;
    // The ground counts as an obstacle when it rises by 24 or more (0.6 * 40) over the stride that
    // begins 140 ahead.
    if (airborne || groundY(at.x + kLookAhead + kStride) - foot < kSteepestDrivable * kStride) return;

    // The highest point is sought up to 460 ahead, and its height above the ground under the rover
    // decides between jumping and passing through.
    float top = foot;
    for (int stride = 1; stride <= 8; ++stride)
        top = std::max(top, groundY(at.x + kLookAhead + stride * kStride));
    return top - here < kHighestJumpable ? fireFirstReady({JUMP, NOCLIP}) : fireFirstReady({NOCLIP, FLY});
}

// The list is in order of preference, and a boost that is already active is passed over. If all
// are active nothing changes, so the next frame tries again.
void Pilot::fireFirstReady(std::initializer_list<Active> boosts) {
    Player& rover = *race_.player;
    const auto ready = std::ranges::find_if(boosts, [&rover](Active boost) { return !rover.active[boost]; });
    if (ready == boosts.end()) return;
    rover.fire(*ready);
    race_.resetTime(Type::PLAYER);
    lockOut_ = kLockOutSeconds;
}

}  // namespace marevane::test
