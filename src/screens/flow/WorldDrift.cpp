/*
 * Floats the race world up or down behind the menus. At each step a ray cast up and, if that finds
 * nothing, one down from a probe point tell where the terrain lies. The velocity, kept from step
 * to step, is then raised, lowered or damped until the ground rests a little below the probe.
 * During a race, a pause or the loading of bots the world is left alone.
 */
#include "screens/flow/WorldDrift.h"

#include <algorithm>
#include <limits>

#include "engine/app/Director.h"
#include "framework/services/Utils.h"
#include "race/Collision.h"
#include "race/control/GameManager.h"
#include "screens/flow/ScreenLayer.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kBrakingFactor = 5;
constexpr float kDamping = 0.8f;
constexpr float kCruisingSpeed = 1;

/// Where the ground is looked for, in screen heights above the bottom of the screen.
struct Probe {
    float middle;
    float top;
    float bottom;
};

Probe probeFor(const ScreenLayer& layer) {
    using enum ScreenLayer::Floor;
    // The three numbers move together: the probe looks half a screen up and a whole screen down,
    // on whichever floor is showing.
    if (layer.isShowing(Ground)) return {0.5f, 1, -0.5f};
    if (layer.isShowing(First)) return {-0.5f, 0, -1.5f};
    if (layer.isShowing(Basement)) return {1.5f, 2, 0.5f};
    return {-1.5f, -1, -2.5f};
}

}  // namespace

void WorldDrift::step(float seconds) {
    GameManager& race = layer_.race();
    if (!running_ || race.state == ScreenState::Racing || isPaused(race.state) || race.loadingBots) return;

    const auto [width, height] = visibleSize();
    const Probe probe = probeFor(layer_);
    const Vec2 from{width / 2, probe.middle * height};
    // Ground over the probe means the world is too high. This descent has no cruising limit,
    // unlike the two below.
    if (isGroundAbove(from, probe.top * height)) {
        accelerate(-1, seconds);
    } else {
        // The gap counts in half screens: with a height of 800, ground 100 below the probe gives
        // 0.25. Without ground it is infinite, so the world rises.
        const float gap = heightOverGround(from, probe.bottom * height) / (height / 2);
        if (gap < 0.25f) {
            if (driftVelocity_ > -kCruisingSpeed) accelerate(-1, seconds);
        } else if (gap > 0.75f) {
            if (driftVelocity_ < kCruisingSpeed) accelerate(1, seconds);
        } else {
            driftVelocity_ *= kDamping;
        }
    }
    race.translate({0, driftVelocity_});
}

bool WorldDrift::isGroundAbove(Vec2 probe, float top) {
    Utils::rayCast(probe, {probe.x, top}, hits_, BodyTag::kTerrain);
    return !hits_.empty();
}

float WorldDrift::heightOverGround(Vec2 probe, float bottom) {
    Utils::rayCast(probe, {probe.x, bottom}, hits_, BodyTag::kTerrain);
    float height = std::numeric_limits<float>::infinity();
    for (const Vec2 hit : hits_) height = std::min(height, probe.y - hit.y);
    return height;
}

void WorldDrift::accelerate(float direction, float seconds) {
    // A push against the current motion counts five times, so the world turns round quickly but
    // gathers speed slowly.
    const bool braking = driftVelocity_ * direction < 0;
    driftVelocity_ += direction * seconds * (braking ? kBrakingFactor : 1);
}

}  // namespace marevane
