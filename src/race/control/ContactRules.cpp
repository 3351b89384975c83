/*
 * Answers the physics contact callbacks for rovers: the returned bool tells whether a touch is to
 * act as a collision, and side effects happen on the way. Each callback first turns the contact
 * into a Touch, with the rover's part on one side and what it met on the other. onBegin() carries
 * out the effects and then asks holds(), while onPreSolve() only asks holds() again. onSeparate()
 * takes back the ground flags that onBegin() set on the user's flying rover. step() has to run in
 * each frame for the pause between impact sounds to end.
 */
#include "race/control/ContactRules.h"

#include <algorithm>
#include <optional>

#include "engine/actions/Actions.h"
#include "framework/data/GameSaveData.h"
#include "framework/services/AudioManager.h"
#include "framework/services/Utils.h"
#include "race/Collision.h"
#include "race/Tuning.h"
#include "race/control/GameManager.h"
#include "race/control/Tunnel.h"
#include "race/terrain/Diamond.h"
#include "race/vehicle/Player.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kQuietestImpactSpeed = 50;
// Comes to 0.00025 per unit of speed, so an impact at 400 plays at a gain of 0.1.
constexpr float kImpactGainPerSpeed = 0.25f / 100 * 0.1f;
constexpr float kImpactPause = 0.2f;
/// Ground this close behind a tunnel's start counts as inside it.
constexpr float kTunnelMouth = 5;
/// A tunnel is laid after the physics step that found its marker.
constexpr float kNoClipDelay = 0.01f;

bool rollFor(const char* chanceField) {
    // A chance of 30 passes on rolls 1 to 30; 0 fails on each roll and 100 passes on each.
    return Utils::getRandInRange(1, 100) <= tuning::global(chanceField);
}

}  // namespace

struct ContactRules::Touch {
    PhysicsBody& part;  ///< A rover's body or one of its wheels.
    PhysicsBody& other;
    Type type;
    Vec2 point;

    /// Nothing unless exactly one of the two bodies belongs to a rover.
    static std::optional<Touch> of(const PhysicsContact& contact) {
        const auto first = ownerOf(contact.a);
        const auto second = ownerOf(contact.b);
        if (first && !second) return Touch{contact.a, contact.b, *first, contact.point};
        if (second && !first) return Touch{contact.b, contact.a, *second, contact.point};
        return std::nullopt;
    }

    static std::optional<Type> ownerOf(const PhysicsBody& body) {
        if (body.getTag() == BodyTag::kRover) return static_cast<const Player*>(body.getNode())->type;
        if (body.getTag() == BodyTag::kWheel) return static_cast<const Gear*>(body.getNode())->type();
        return std::nullopt;
    }

    bool isWheel() const { return part.getTag() == BodyTag::kWheel; }
    bool isInNoClip() const {
        return part.getCategory() == CollisionCategory::noClipBody(type) ||
               part.getCategory() == CollisionCategory::noClipWheel(type);
    }
    bool isWith(std::uint32_t category) const { return other.getCategory() == category; }
    bool isPlainGroundContact() const { return isWith(CollisionCategory::kTerrain) && !isInNoClip(); }
};

bool ContactRules::onBegin(const PhysicsContact& contact) {
    const auto touch = Touch::of(contact);
    Player* rover = touch ? race_.getPlayerByType(touch->type) : nullptr;
    if (!touch || !rover) return false;

    if (touch->isPlainGroundContact()) {
        // The note is taken for whichever rover it is. False means not flying, so a flying rover's
        // touches make no impact sound.
        if (!noteGroundContact(*touch, true) && touch->type == Type::PLAYER) playImpact(*rover);
    } else if (touch->isWith(CollisionCategory::kDiamond)) {
        collect(static_cast<Diamond&>(*touch->other.getNode()));
    } else if (touch->isWith(CollisionCategory::kTrigger) && !touch->isWheel() && !touch->isInNoClip()) {
        trigger(touch->other, *rover);
    }
    return holds(*touch, true);
}

bool ContactRules::onPreSolve(const PhysicsContact& contact) const {
    const auto touch = Touch::of(contact);
    // Without atBegin, a user's no-clip wheel ahead of the tunnel loses the leave it has at first
    // touch and must be at or above the contact point.
    return touch && holds(*touch, false);
}

void ContactRules::onSeparate(const PhysicsContact& contact) const {
    const auto touch = Touch::of(contact);
    if (touch && touch->type == Type::PLAYER && touch->isPlainGroundContact())
        noteGroundContact(*touch, false);
}

void ContactRules::step(float seconds) {
    impactCooldown_ = std::max(impactCooldown_ - seconds, 0.0f);
}

bool ContactRules::holds(const Touch& touch, bool atBegin) const {
    if (touch.isWith(CollisionCategory::kTerrain))
        return !touch.isInNoClip() || groundHoldsNoClip(touch, atBegin);
    // Apart from terrain, only the tunnel floor of the rover's own type holds, and only for a
    // no-clip part; diamonds and markers are passed through.
    return touch.isInNoClip() && touch.isWith(CollisionCategory::tunnelFloor(touch.type));
}

/// The ground carries a no-clip part from below ahead of the tunnel's mouth, and again beyond its exit.
bool ContactRules::groundHoldsNoClip(const Touch& touch, bool atBegin) const {
    // Puts the point into the same coordinates as the part and the tunnel's start.
    const Vec2 point = touch.point - race_.getPosition();
    const float startX = race_.getNoclipNode(touch.type)->getPositionX();
    Node& part = *touch.part.getNode();

    // For a tunnel starting at 1000, ground up to 995 can hold the part, ground from there to the
    // end of the span lets it through, and ground beyond holds again.
    if (point.x <= startX - kTunnelMouth) {
        return part.getPositionY() >= point.y || (atBegin && touch.isWheel() && touch.type == Type::PLAYER);
    }
    if (point.x < startX + Tunnel::span()) return false;
    // Each wheel ends its own no-clip state at the first ground it meets past the exit.
    if (touch.isWheel()) static_cast<Gear&>(part).stopNoClip();
    return true;
}

/// False when the rover is not flying, which is the only time its ground contacts are kept.
bool ContactRules::noteGroundContact(const Touch& touch, bool onGround) const {
    Player* rover = race_.getPlayerByType(touch.type);
    if (!rover || !rover->isRunningBoost(Active::FLY)) return false;
    const Node* part = touch.part.getNode();
    if (part == rover) rover->bodyOnGround = onGround;
    // A wheel's flag shares the index of its gear.
    for (std::size_t i = 0; i < rover->gears.size(); ++i) {
        if (part == rover->gears[i].get()) rover->wheelOnGround[i] = onGround;
    }
    return true;
}

void ContactRules::playImpact(const Player& rover) {
    const float speed = std::abs(rover.getPhysicsBody()->getVelocity().y);
    if (race_.state != ScreenState::Racing || speed <= kQuietestImpactSpeed || impactCooldown_ > 0) return;
    const float pitch = Utils::getRandInRange(0.8f, 1.2f);
    AudioManager::getInstance().playEffect("fx_impact.wav", false, pitch, 0, speed * kImpactGainPerSpeed);
    impactCooldown_ = kImpactPause;
}

void ContactRules::collect(Diamond& diamond) const {
    // Body and wheels can each begin a contact with the same diamond, so only a successful take()
    // is counted.
    if (!diamond.take()) return;
    race_.countDiamond();
    GameSaveData& save = GameSaveData::getInstance();
    if (!save.getTutorialDiamond()) return;
    race_.host().showTutorialDiamond();
    save.setTutorialDiamond(false);
}

void ContactRules::trigger(PhysicsBody& marker, Player& rover) const {
    // Masks are cleared before the roll, so a marker is spent on the first touch even if the
    // chance fails.
    marker.setAllMasks(0);
    if (marker.getTag() == BodyTag::kNoClipMarker && rollFor("noclip_prob")) {
        rover.resetNoclip();
        rover.run(after(kNoClipDelay, [&race = race_, &rover] {
            // The rover may have been stopped during the delay.
            if (!rover.playing) return;
            rover.no_clip();
            race.resetTime(rover.type);
        }));
    } else if (marker.getTag() == BodyTag::kJumpMarker && rollFor("jump_prob")) {
        // A second jump marker met during a jump starts a flight; a rover that is already flying
        // gets a jump.
        rover.fire(rover.active[Active::JUMP] && !rover.active[Active::FLY] ? Active::FLY : Active::JUMP);
        race_.resetTime(rover.type);
    }
}

}  // namespace marevane
