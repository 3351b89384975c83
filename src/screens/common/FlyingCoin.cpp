/*
 * Moves a diamond frame by frame through two phases: a burst in a random direction that slows
 * quickly, then a homing flight that gathers speed and curves towards the target. On arrival it
 * snaps to the target, calls back and takes itself out of the scene.
 */
#include "screens/common/FlyingCoin.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "framework/services/Utils.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kZOrder = 500;

/// Scales the whole flight.
constexpr float kPace = 2.5f;
constexpr float kBurstEndSpeed = 1;
constexpr float kFirstAcceleration = 0.5f;
constexpr float kMaxAcceleration = 3;
constexpr float kMaxTurn = 0.3f;  ///< Radians a frame, at full speed.
constexpr float kArrivalDistance = 2;

}  // namespace

Ref<FlyingCoin> FlyingCoin::create(Node& parent, Vec2 start, Vec2 target, Arrival onArrival) {
    const auto coin = make<FlyingCoin>(target, std::move(onArrival));
    coin->setPosition(start);
    return parent.add(coin, kZOrder);
}

FlyingCoin::FlyingCoin(Vec2 target, Arrival onArrival) : target_(target), onArrival_(std::move(onArrival)) {}

bool FlyingCoin::init() {
    sprite_ = add(Sprite::create("icon_diamond.png"));
    heading_ = Utils::getRandInRange(0.0f, 2 * std::numbers::pi_v<float>);
    speed_ = maxSpeed_ = Utils::getRandInRange(2.5f, 5.0f) * kPace;
    // Dividing makes the factor 0.36 to 0.38, so a start speed of 6.25 to 12.5 falls below
    // kBurstEndSpeed within two or three frames.
    burstDecay_ = Utils::getRandInRange(0.9f, 0.95f) / kPace;
    accelerationGrowth_ = Utils::getRandInRange(0.001f, 0.005f) * kPace;
    acceleration_ = kFirstAcceleration;
    return true;
}

void FlyingCoin::update(float /*seconds*/) {
    if (phase_ == Phase::Burst) {
        burst();
    } else if (phase_ == Phase::Homing) {
        home();
    }
}

void FlyingCoin::shrinkAway() {
    // CoinStream calls this on every frame while it vanishes; the check keeps a running shrink
    // from being restarted. Only the sprite shrinks, so the node still reports its arrival.
    if (!sprite_->hasRunningActions()) sprite_->run(scaleTo(0.1f, 0.0f));
}

void FlyingCoin::remove() {
    sprite_->removeFromParent();
    removeFromParent();
}

void FlyingCoin::burst() {
    advance();
    speed_ *= burstDecay_;
    if (speed_ <= kBurstEndSpeed) phase_ = Phase::Homing;
}

void FlyingCoin::home() {
    const float distance = (target_ - getPosition()).length();
    if (distance < kArrivalDistance) {
        setPosition(target_);
        phase_ = Phase::Arrived;
        if (onArrival_) onArrival_(*this);
        remove();
        return;
    }
    // Capping at the distance keeps the last step from overshooting the target.
    speed_ = std::min({speed_ + acceleration_, maxSpeed_, distance});
    acceleration_ = std::min(acceleration_ + accelerationGrowth_, kMaxAcceleration);

    const float bearing = Utils::collisionAngleBetweenPointAandPointBinDegrees(getPosition(), target_, false);
    const float turn = Utils::shortestAngleDistance(heading_, bearing);
    // A target inside the tightest curve would be circled for ever, so close to it the diamond turns freely.
    const bool withinCurve = distance < 2 * maxSpeed_ / kMaxTurn;
    // The turn limit shrinks with the speed, so the tightest curve has the same radius at any
    // speed: maxSpeed_ / kMaxTurn, about 42 points for a maximum of 12.5.
    const float limit = speed_ / maxSpeed_ * kMaxTurn;
    heading_ += withinCurve ? turn : std::clamp(turn, -limit, limit);
    advance();
}

void FlyingCoin::advance() {
    translate(Vec2{std::sin(heading_), std::cos(heading_)} * speed_);
}

}  // namespace marevane
