#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/StatsManager.h"
#include "race/control/GameManager.h"
#include "race/terrain/Difficulty.h"
#include "race/vehicle/Player.h"
#include "support/RoverDesigns.h"
#include "support/TestEngine.h"

namespace marevane::test {

/// Stands in for the screens: it sets the screen state as they would, and notes what it was asked.
class FakeRaceHost : public RaceHost {
public:
    void offerContinue() override { open("offer", ScreenState::ContinueOffer); }
    void showResults(bool win) override { open(win ? "won" : "lost", ScreenState::GameOver); }
    void topOfDayPassed() override { calls.emplace_back("top of day"); }
    void showTutorialDiamond() override { open("diamond tutorial", ScreenState::Tutorial); }
    void showTutorialCheckpoint() override { open("checkpoint tutorial", ScreenState::Tutorial); }
    void showTutorialSPGameOver() override { open("game-over tutorial", ScreenState::Tutorial); }
    void showTutorialMPGameOver(bool win) override {
        open(win ? "win tutorial" : "loss tutorial", ScreenState::Tutorial);
    }
    void loadInterstitial() override { calls.emplace_back("load advert"); }
    void displayInterstitial() override { calls.emplace_back("show advert"); }
    Rover* racingRover() const override { return rover.get(); }
    int racingRoverIndex() const override { return 0; }
    float screenLayerY() const override { return layerY; }
    bool isScreenLayerBusy() const override { return false; }

    std::vector<std::string> calls;
    engine::Ref<Rover> rover;
    float layerY = 0;

private:
    void open(const char* call, ScreenState state);
};

/// The race and its background on the real terrain and tuning table, with no screens. It starts behind the
/// menu, with no tutorial due and no other players.
class RaceRig : public TestEngine {
public:
    explicit RaceRig(const TestEngineOptions& options = {});
    ~RaceRig();

    /// Caches that many users, who take turns to own the given rovers.
    void cacheBots(const std::vector<Json::Value>& rovers, int count);
    /// Makes every segment that is rolled from now on this one; `number` counts from 1.
    void repeatSegment(Difficulty difficulty, int number);
    void levelTrack() { repeatSegment(Difficulty::Easy, 10); }

    /// Sets a race up and starts it at once, in the mode of the last launch.
    void launch(const RoverRecord& rover = plainRover());
    void launchAgainst(const Json::Value& opponent, const RoverRecord& rover = plainRover());
    /// A level track whose third segment is the given one. Returns the race world's x where that ends.
    float launchTowards(Difficulty difficulty, int number, const RoverRecord& rover = plainRover());
    /// Whether the rover gets across that segment before its race ends.
    bool crosses(Difficulty difficulty, int number, const RoverRecord& rover = plainRover());
    /// Runs while the state is racing, for `limit` seconds at most. Returns the user's metres.
    int raceOut(float limit = 900);

    Player& user() const { return *race.player; }
    engine::Vec2 velocity() const { return user().getPhysicsBody()->getVelocity(); }
    /// From the surface up to the rover's centre; negative underground.
    float heightOf(const Player& rover) const;

    GameSaveData& save;
    StatsManager& stats;
    GameManager& race;
    FakeRaceHost host;
    /// Called in every frame of a race, where the boost bar would act.
    std::function<void(float seconds)> driver;

private:
    void stepFrame(float seconds);
};

}  // namespace marevane::test
