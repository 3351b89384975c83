#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "race/RaceTypes.h"

namespace marevane {

class Diamond;
class GameManager;
class Player;

/// Decides which touches become collisions, and carries out what else touching does: impact sounds,
/// diamonds taken, and the trigger markers that make the opponent and the bots use boosts.
class ContactRules {
public:
    explicit ContactRules(GameManager& race) : race_(race) {}

    bool onBegin(const engine::PhysicsContact& contact);
    bool onPreSolve(const engine::PhysicsContact& contact) const;
    void onSeparate(const engine::PhysicsContact& contact) const;

    void step(float seconds);

private:
    /// A contact seen from the rover's side.
    struct Touch;

    bool holds(const Touch& touch, bool atBegin) const;
    bool groundHoldsNoClip(const Touch& touch, bool atBegin) const;
    bool noteGroundContact(const Touch& touch, bool onGround) const;
    void playImpact(const Player& rover);
    void collect(Diamond& diamond) const;
    void trigger(engine::PhysicsBody& marker, Player& rover) const;

    GameManager& race_;
    float impactCooldown_ = 0;
};

}  // namespace marevane
