#pragma once

#include <memory>
#include <vector>

#include "race/EnumArray.h"
#include "race/rover/Rover.h"

namespace marevane {

class Chassis;
class GameManager;
class Jet;
class Markers;

/// A boost's whole cooldown at a level, in seconds.
int cooldownOf(Active boost, int level);

/// A rover taking part in a race: the user's, the opponent or a bot.
class Player : public Rover {
public:
    static engine::Ref<Player> create(const Rover& source, Type type, int level);
    Player(const Rover& source, Type type, int level);
    ~Player() override;
    bool init() override;

    /// Moves the rover and its wheels together.
    void shift(engine::Vec2 offset);
    /// Adds the rover, its wheels and its markers to the race world.
    void addAll();
    /// Starts the simulation. `offset` is the race world's position.
    void setPhysicsBodies(engine::Vec2 offset);
    /// Hides the rover and takes it out of the simulation, until `setPlaying`.
    void setPause();
    void setPlaying();
    /// Fades the markers out; the rover drives on.
    void stop();
    void removeAll();

    // Each fires a boost; `speed` and `fly` are then repeated every frame for their duration.
    void speed();
    void jump();
    void fly();
    void no_clip();
    void fire(Active boost);

    void stopFly();
    /// For the body only: the wheels leave the tunnel one by one.
    void stopNoClip();

    // Each makes a boost ready again, and refuses while it is still at work.
    bool resetSpeed() { return reset(Active::SPEED); }
    bool resetJump() { return reset(Active::JUMP); }
    bool resetFly() { return reset(Active::FLY); }
    bool resetNoclip() { return reset(Active::NOCLIP); }
    bool reset(Active boost);

    /// Whether speed or fly has been fired and has time left.
    bool isRunningBoost(Active boost) const { return active[boost] && duration[boost] > 0; }
    bool isInNoClip() const;

    /// Ends the warning blink.
    void resetTime();
    void safeStep();
    void update(float seconds) override;

    const Markers& markers() const { return *markers_; }

    PerBoost<float> cooldown;  ///< Seconds left; the whole cooldown while the boost is ready.
    PerBoost<float> duration;  ///< Likewise; 0 for jump and no-clip.
    PerBoost<bool> active;     ///< Running or cooling down.
    /// Kept only in flight, where touching the ground suspends the self-righting.
    bool bodyOnGround = false;
    std::vector<bool> wheelOnGround;
    bool playing = true;
    const int level;

private:
    void setInPlay(bool inPlay);

    void reload(Active boost);
    void stepBoosts(float seconds);
    void stepSpeed(float seconds);
    void stepFly(float seconds);
    void stepNoClip(float seconds);
    bool runDown(Active boost, float seconds);
    void coolDown(Active boost, float seconds);
    void forgetGroundContacts();

    bool isJetBurning() const;
    void ignite();
    void cutOut();
    bool isHeard() const;
    void playOwnEffect(const char* file, float gain) const;

    GameManager& race_;
    std::unique_ptr<Chassis> chassis_;
    std::unique_ptr<Markers> markers_;
    engine::Ref<Jet> jet_;
    StepGuard guard_;
};

}  // namespace marevane
