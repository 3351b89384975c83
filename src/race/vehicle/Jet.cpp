/*
 * Alternates two flame sprites and runs the looped sound that goes with them. The owner calls
 * flicker to light or swap the flames and burn to run their timer down.
 */
#include "race/vehicle/Jet.h"

#include "engine/actions/Actions.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kFlameSeconds = 0.05f;
constexpr float kIgnitionSeconds = 0.5f;

}  // namespace

Jet::Jet(Color tint, float distance)
    : fire1_(Sprite::create("fire_1.png")), fire2_(Sprite::create("fire_2.png")) {
    fire1_->setColor(tint);
    fire2_->setColor(tint);
    setDistance(distance);
}

bool Jet::init() {
    addChild(fire1_);
    addChild(fire2_);
    shutOff();
    return true;
}

void Jet::flicker() {
    const bool burning = fire1_->isVisible() || fire2_->isVisible();
    if (burning && flameTimer_ > 0) return;
    // The second flame takes over the first one's state before that is flipped, so exactly one
    // shows. From darkness the first lights at once, whatever the timer says.
    fire2_->setVisible(fire1_->isVisible());
    fire1_->setVisible(!fire1_->isVisible());
    flameTimer_ = kFlameSeconds;
}

void Jet::setDistance(float distance) {
    // At distance 40, a flame 20 wide is centred at -50.
    for (const auto& fire : {fire1_, fire2_}) fire->setPositionX(-distance - fire->getWidth() / 2);
}

void Jet::startRoar() {
    run(after(kIgnitionSeconds, [this] {
        if (!jetLoopSound_.isPlaying()) jetLoopSound_.play("fx_jet_loop.wav", 0.15f);
    }));
}

void Jet::shutOff() {
    // Cancels a roar that is still waiting for the ignition to end.
    stopAllActions();
    jetLoopSound_.stop();
    fire1_->setVisible(false);
    fire2_->setVisible(false);
}

}  // namespace marevane
