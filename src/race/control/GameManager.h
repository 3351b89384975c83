#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "race/RaceHost.h"
#include "race/RaceTypes.h"

namespace engine {
class PhysicsWorld;
}

namespace marevane {

class Ground;
class Player;
class Progress;
class Rover;

/// The race controller, which is also the race world: terrain and vehicles are its descendants, and its
/// position is the camera. It keeps the screen state for the whole game.
class GameManager : public engine::Node, public engine::Singleton<GameManager> {
public:
    GameManager();
    ~GameManager() override;
    bool init() override;

    /// Makes this node the world's frame and takes its contacts. Call it once the node is in the scene.
    void attachPhysics(engine::PhysicsWorld& world);
    /// The host must stay until it is replaced or the last frame has run. Null for none.
    void setHost(RaceHost* host);
    RaceHost& host() const { return *host_; }

    /// Clears the world and lays the start of a track one screen below the view.
    void setUpGame();
    /// Races a copy of the rover.
    void startGame(const Rover& rover);
    /// Ends the race, or opens the continue offer or a tutorial that will call again. `byRule` is false
    /// for a quit. Does nothing once the race's rewards are booked.
    void completed(bool win, bool byRule);
    /// Forgets the race. The participants drive on until they leave the screen.
    void stopGame();
    /// Whether the state is racing and the race has not ended: after a quit the state lags behind.
    bool isRacing() const;

    void update(float seconds) override;
    /// Run before every physics step.
    void safeStep();
    void follow(Rover* rover, bool animate);

    Player* getPlayerByType(Type type) const;
    /// Metres from the participant's start.
    int getDist(Type type) const;
    /// Metres ahead of the other side of a multiplayer race.
    int getDiffPos(Type type) const;
    /// Seconds without progress.
    float getTime(Type type) const;
    void resetTime(Type type);
    void resetTimeAndBoost(Type type);

    int getDiamonds() const;
    /// What the run pays: its diamonds, twice over after the doubling video.
    int earnedCoins() const { return getDiamonds() * (coinsDoubled ? 2 : 1); }
    /// The zone, from 1 to 5.
    int getCheck() const;
    /// Percent of the zone covered. The zone changes only through this call.
    float getCheckPos();
    int getScore() const;

    void loadBots();
    void addBot();
    const std::vector<engine::Ref<Player>>& bots() const;
    /// Whether the cached opponent is there and sound; a multiplayer launch needs it.
    bool hasOpponent() const;
    /// The opponent's rover, or null. Also sets `enemyCups` and `enemyLevel`.
    engine::Ref<Rover> getRandRover();

    void doNoclip(Type type);
    /// Stands at the start of that participant's tunnel.
    engine::Node* getNoclipNode(Type type) const;

    /// Whether everyone, and the view, has left the terrain up to `joinX` (its own coordinates) behind.
    bool safeDelete(float joinX) const;

    // For the race's own parts.
    Progress& progress(Type type) const;
    /// Adds a segment when the terrain ends less than a screen ahead of the participant.
    void feedGround(const Player& participant);
    void countDiamond();

    ScreenState state = ScreenState::Menu;
    RaceMode raceMode = RaceMode::SinglePlayer;
    bool loadingBots = false;
    bool continueOffered = false;  ///< Toggled by every offer.
    bool continueGranted = false;
    bool coinsDoubled = false;
    int cupsDelta = 0;     ///< Won or lost by the last multiplayer race.
    int dayScore = -1;     ///< Today's top distance; -1 once beaten.
    float raceOrigin = 0;  ///< The terrain's x.
    int enemyCups = 0;
    int enemyLevel = 0;

    engine::Weak<Ground> ground;
    engine::Weak<Player> player;
    engine::Weak<Player> enemy;
    engine::Weak<Player> bot;  ///< The one of the pool that is driving.

private:
    struct Parts;

    engine::Ref<Player> enter(const Rover& rover, Type type, int level);
    void dismiss(engine::Weak<Player>& participant);
    void stopParticipants();
    void resetCounters();
    std::optional<bool> applyRules(const Player& user, float seconds);
    void dismissOffScreen();
    void stepScenery(float seconds);
    void addRandomGround();

    RaceHost* host_ = nullptr;
    std::unique_ptr<Parts> parts_;
};

}  // namespace marevane
