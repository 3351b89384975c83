// The four boosts of a `Player`. A boost is ready, then running, then cooling down; its cooldown counts
// from the moment it is fired.

#include <algorithm>

#include "engine/app/Director.h"
#include "framework/data/StatsManager.h"
#include "framework/services/AudioManager.h"
#include "race/control/GameManager.h"
#include "race/control/Tunnel.h"
#include "race/terrain/GroundProbe.h"
#include "race/vehicle/BoostRules.h"
#include "race/vehicle/Chassis.h"
#include "race/vehicle/Jet.h"
#include "race/vehicle/Player.h"

namespace marevane {

using namespace engine;
using enum Active;

namespace {

// Both tables are indexed by boost, so their entries follow the same order as the triggers in
// fire().
constexpr PerBoost<const char*> kCooldownFields{{"cooldown_s", "cooldown_j", "cooldown_f", "cooldown_n"}};
// A null marks a boost without a running time; reload() then leaves its duration alone.
constexpr PerBoost<const char*> kDurationFields{{"duration_s", nullptr, "duration_f", nullptr}};

// The flames' direction in flight, from pointing backward.
constexpr float kFlamesDown = -90;
constexpr float kFlamesDownAndBack = -45;

int tuned(int level, const char* field) {
    return StatsManager::getInstance().getLocalField<int>(level, field);
}

// Adds speed along x only and leaves vertical motion alone. The limit is tested before the push,
// so the result can exceed belowSpeed by almost a whole push.
void pushForward(PhysicsBody& body, float push, float belowSpeed) {
    const Vec2 velocity = body.getVelocity();
    if (velocity.x < belowSpeed) body.setVelocity(velocity + Vec2{push, 0});
}

// Searches one screen height straight down. Ground counts as near within half a screen below the
// point; finding none counts as not near.
bool isGroundNear(Vec2 onScreen) {
    const auto ground = highestGround(onScreen, onScreen - Vec2{0, visibleSize().height});
    return ground && onScreen.y - ground->y < visibleCenter().y;
}

}  // namespace

int cooldownOf(Active boost, int level) {
    return tuned(level, kCooldownFields[boost]);
}

void Player::fire(Active boost) {
    constexpr PerBoost<void (Player::*)()> kTriggers{
        {&Player::speed, &Player::jump, &Player::fly, &Player::no_clip}};
    (this->*kTriggers[boost])();
}

// Runs on firing and again from stepSpeed() in each frame of the boost, so the push adds up until
// top speed. During flight it only marks the boost active, because fly() sets the velocity itself.
void Player::speed() {
    // ignite() must come before the flag is set: it starts the roar only if no jet boost is
    // burning yet.
    if (!active[SPEED]) ignite();
    active[SPEED] = true;
    if (isRunningBoost(FLY)) return;

    pushForward(chassis_->body(), tuned(level, "power_s"), boost::kTopSpeed);
    jet_->flicker();
    jet_->setRotation(-getRotation());
}

void Player::jump() {
    // The flag stays set until the cooldown ends, which holds a PLAYER to one jump per cooldown.
    // Other types may jump again meanwhile, without restarting the count.
    if (type == Type::PLAYER && active[JUMP]) return;
    playOwnEffect("fx_jump.mp3", 0.3f);
    active[JUMP] = true;
    chassis_->jump(tuned(level, "power_j"));
}

void Player::fly() {
    if (!active[FLY]) {
        ignite();
        chassis_->setGravityEnabled(false);
        // Drops whole turns and fractions, so flight starts between 0 and 359 degrees: -30 becomes
        // 330 and 725 becomes 5.
        setRotation((static_cast<int>(getRotation()) % 360 + 360) % 360);
        active[FLY] = true;
    }

    PhysicsBody& body = chassis_->body();
    const bool groundIsNear = isGroundNear(getPosition() + race_.getPosition());
    body.setVelocity(boost::flightVelocity(body.getVelocity(), groundIsNear));

    const int degrees = static_cast<int>(getRotation());
    // Any contact, of the body or of a single wheel, suspends the righting, so that it does not
    // work against the ground.
    const bool touching = bodyOnGround || std::ranges::count(wheelOnGround, true) > 0;
    if (degrees % 360 != 0 && !touching) body.setAngularVelocity(boost::rightingRate(degrees));

    jet_->flicker();
    jet_->setRotation((isRunningBoost(SPEED) ? kFlamesDownAndBack : kFlamesDown) - getRotation());
}

void Player::no_clip() {
    if (active[NOCLIP]) return;
    playOwnEffect("fx_no_clip.mp3", 0.6f);
    active[NOCLIP] = true;
    chassis_->startNoClip();
    race_.doNoclip(type);
}

void Player::stopFly() {
    // Ends the burn but not the cooldown. An inactive boost already holds the full duration for
    // its next flight, which zeroing would take away.
    if (active[FLY]) duration[FLY] = 0;
    chassis_->setGravityEnabled(true);
    chassis_->body().setVelocity({boost::kFlightSpeed, 0});
    forgetGroundContacts();
    cutOut();
}

void Player::stopNoClip() {
    // stepNoClip() calls this in every frame spent beyond the exit; the check keeps the sound and
    // the stop to one time per passage.
    if (!isInNoClip()) return;
    playOwnEffect("fx_no_clip_end.mp3", 0.4f);
    chassis_->stopNoClip();
}

bool Player::isInNoClip() const {
    return chassis_->isInNoClip();
}

// Makes a boost ready at once unless it is still at work, and tells whether it did. No-clip has no
// duration, so being inside the tunnel stands in for running.
bool Player::reset(Active boost) {
    const bool atWork = boost == NOCLIP ? active[NOCLIP] && isInNoClip() : isRunningBoost(boost);
    if (!atWork) reload(boost);
    return !atWork;
}

void Player::reload(Active boost) {
    active[boost] = false;
    cooldown[boost] = cooldownOf(boost, level);
    if (const char* field = kDurationFields[boost]) duration[boost] = tuned(level, field);
}

void Player::stepBoosts(float seconds) {
    if (active[SPEED]) stepSpeed(seconds);
    if (active[JUMP]) coolDown(JUMP, seconds);
    if (active[FLY]) stepFly(seconds);
    // Not tied to the active flag: the cooldown may end while the vehicle is still in the tunnel,
    // and its exit must still be noticed.
    stepNoClip(seconds);
}

void Player::stepSpeed(float seconds) {
    if (isRunningBoost(SPEED)) speed();
    // With both jet boosts running, stepFly() burns the jet, so it advances once per frame rather
    // than twice.
    if (!isRunningBoost(FLY)) jet_->burn(seconds);
    if (runDown(SPEED, seconds)) {
        chassis_->body().resetForces();
        cutOut();
    }
    // Comes after runDown() because a finished cooldown refills the duration.
    coolDown(SPEED, seconds);
    jet_->setDistance(width);
}

void Player::stepFly(float seconds) {
    if (isRunningBoost(FLY)) fly();
    jet_->burn(seconds);
    if (runDown(FLY, seconds)) stopFly();
    coolDown(FLY, seconds);
    // stepSpeed() has already set the width if speed is active, even when merely cooling. Flight
    // replaces it with the height unless speed is still running.
    if (!isRunningBoost(SPEED)) jet_->setDistance(height);
}

void Player::stepNoClip(float seconds) {
    // Read first, since coolDown() may clear the flag in this very frame.
    const bool wasActive = active[NOCLIP];
    if (wasActive) coolDown(NOCLIP, seconds);

    const float exitX = race_.getNoclipNode(type)->getPositionX() + Tunnel::span();
    // Compares the rear edge, so the whole body is past the exit before it turns solid. Each gear
    // below is tested by its own edge and leaves at its own moment.
    if (getPositionX() + centerX - width / 2 >= exitX) stopNoClip();
    for (const auto& gear : gears) {
        if (gear->getPositionX() - gear->getWidth() / 2 >= exitX) gear->stopNoClip();
    }
    if (wasActive && isInNoClip())
        pushForward(chassis_->body(), boost::kTunnelPush, boost::kTunnelCrawlSpeed);
}

/// True in the frame in which the boost's time runs out.
bool Player::runDown(Active boost, float seconds) {
    if (!isRunningBoost(boost)) return false;
    // The clamp makes the exact comparison with 0 work: 0.01 s left and a 0.02 s frame give 0, not
    // -0.01.
    duration[boost] = std::max(duration[boost] - seconds, 0.0f);
    return duration[boost] == 0;
}

void Player::coolDown(Active boost, float seconds) {
    cooldown[boost] -= seconds;
    if (cooldown[boost] <= 0) reload(boost);
}

void Player::forgetGroundContacts() {
    bodyOnGround = false;
    wheelOnGround.assign(gears.size(), false);
}

bool Player::isJetBurning() const {
    return isRunningBoost(SPEED) || isRunningBoost(FLY);
}

void Player::ignite() {
    playOwnEffect("fx_jet_start.wav", 0.15f);
    if (isHeard() && !isJetBurning()) jet_->startRoar();
}

void Player::cutOut() {
    playOwnEffect("fx_jet_end.wav", 0.3f);
    // The jet is shared, so when one boost ends it keeps burning for the other.
    if (!isJetBurning()) jet_->shutOff();
}

bool Player::isHeard() const {
    return type == Type::PLAYER && race_.state == ScreenState::Racing;
}

void Player::playOwnEffect(const char* file, float gain) const {
    if (isHeard()) playSound(file, gain);
}

}  // namespace marevane
