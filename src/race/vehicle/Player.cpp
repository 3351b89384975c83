/*
 * Ties a rover to its chassis, markers and jet, and switches them together between driving and
 * parked. init builds these parts, so it has to run before the other methods use them. addAll
 * comes before setPhysicsBodies, because the chassis needs the rover's scene. From then on update
 * steps the markers and boosts.
 */
#include "race/vehicle/Player.h"

#include "race/control/GameManager.h"
#include "race/vehicle/Chassis.h"
#include "race/vehicle/Jet.h"
#include "race/vehicle/Markers.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kParticipantTag = 100;
constexpr PerType<const char*> kNodeNames{{"PLAYER", "ENEMY", "BOT"}};

}  // namespace

Ref<Player> Player::create(const Rover& source, Type type, int level) {
    return make<Player>(source, type, level);
}

Player::Player(const Rover& source, Type type, int level)
    : Rover(source, type), wheelOnGround(gears.size()), level(level), race_(GameManager::getInstance()) {
    name = source.name;
    country = source.country;
}

// Defined here, where Chassis and Markers are complete types, as their unique_ptr members need for
// deletion.
Player::~Player() = default;

bool Player::init() {
    Rover::init();
    setName(kNodeNames[type]);
    setTag(kParticipantTag);
    for (const Active boost : kAllBoosts) reload(boost);
    chassis_ = std::make_unique<Chassis>(*this, level);
    // Reads the name and country that the constructor has copied.
    markers_ = std::make_unique<Markers>(*this, race_);
    jet_ = add(make<Jet>(tintOf(type), width), 1);
    jet_->setPosition({centerX, centerY});
    return true;
}

void Player::shift(Vec2 offset) {
    translate(offset);
    // The wheels are children of the race, not of the rover, so they don't move along with it.
    for (const auto& gear : gears) gear->translate(offset);
}

void Player::addAll() {
    const int zOrder = type == Type::PLAYER ? 3 : 2;
    race_.addChild(retain(this), zOrder);
    markers_->addToRace();
    for (const auto& gear : gears) race_.addChild(gear, zOrder);
}

void Player::setPhysicsBodies(Vec2 offset) {
    chassis_->assemble(offset);
    scheduleUpdate();
}

void Player::setPause() {
    if (!playing) return;
    setInPlay(false);
    chassis_->disassemble();
    for (const Active boost : kAllBoosts) reload(boost);
    forgetGroundContacts();
    jet_->shutOff();
    markers_->hide();
    unscheduleUpdate();
}

void Player::setPlaying() {
    // Assembling a rover that is already driving would set it level and at rest in mid-race.
    if (playing) return;
    setInPlay(true);
    if (markers_->exist() && race_.state == ScreenState::Racing) markers_->fadeIn();
    setPhysicsBodies(race_.getPosition());
}

void Player::setInPlay(bool inPlay) {
    playing = inPlay;
    setVisible(inPlay);
    for (const auto& gear : gears) gear->setVisible(inPlay);
}

void Player::stop() {
    markers_->fadeOut();
}

void Player::removeAll() {
    for (const auto& gear : gears) gear->removeFromParent();
    markers_->remove();
    jet_->shutOff();
    // Comes last, since leaving the race may release the last reference to this rover.
    removeFromParent();
}

void Player::resetTime() {
    markers_->endWarning();
}

void Player::safeStep() {
    guard_.check(*this, type);
}

void Player::update(float seconds) {
    const ScreenState state = race_.state;
    // Leaving here also holds the boosts, so no cooldown runs on behind the tutorial or the
    // question.
    if (state == ScreenState::Tutorial || state == ScreenState::QuitConfirmation) return;
    if (markers_->exist()) {
        // Ends a blink with the markers visible.
        if (state == ScreenState::GameOver || state == ScreenState::ContinueOffer) return markers_->show();
        if (state == ScreenState::Racing) markers_->step(seconds);
    }
    stepBoosts(seconds);
}

}  // namespace marevane
