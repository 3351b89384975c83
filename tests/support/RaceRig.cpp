/*
 * Runs the race without its screens: the rig takes over the frame loop, and a fake host records
 * requests and sets the screen state that follows from them. That state is shared through the game
 * manager and steers the rest, since it decides whether a frame advances the race and when the
 * waiting methods return. A launch prepares the rover and the track, and the scheduled frames then
 * carry the race on.
 */
#include "support/RaceRig.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "race/background/BGNode.h"
#include "race/terrain/Ground.h"
#include "race/terrain/GroundProbe.h"

namespace marevane::test {

using namespace engine;

void FakeRaceHost::open(const char* call, ScreenState state) {
    calls.emplace_back(call);
    GameManager::getInstance().state = state;
}

RaceRig::RaceRig(const TestEngineOptions& options)
    : TestEngine(options),
      save(GameSaveData::getInstance()),
      stats(StatsManager::getInstance()),
      race(GameManager::getInstance()) {
    save.stopSaveUpdate();
    save.setTutorialDiamond(false);
    save.setTutorialCheckpoint(false);
    save.setTutorialSPGameOver(false);
    save.setTutorialMPGameOver(false);
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("flags.plist", "flags.png");

    scene().addChild(retain(&stats));
    scene().addChild(retain(&race), 2);
    scene().addChild(BGNode::create(), 1);
    race.attachPhysics(scene().getPhysicsWorld());
    race.setHost(&host);
    director.scheduler().scheduleUpdate(&scene(), 1, [this](float seconds) { stepFrame(seconds); });
    run(1.5f);  // Gravity comes on, and the menu's bots are loaded.
}

// The game manager is a singleton while the host is a member of this rig, so the pointer must be
// cleared before the host is destroyed.
RaceRig::~RaceRig() {
    race.setHost(nullptr);
}

// The driver acts before the race and the physics move, so its boosts count in the same frame. A
// state that it or the checkpoint test changes to a paused one stops the frame right there.
void RaceRig::stepFrame(float seconds) {
    if (race.isRacing() && race.player) {
        if (race.raceMode == RaceMode::SinglePlayer) race.getCheckPos();
        if (driver) driver(seconds);
    }
    if (isPaused(race.state)) return;
    race.safeStep();
    // A long frame is cut to the longest step, so the physics falls behind the clock instead of
    // taking one big leap.
    scene().getPhysicsWorld().step(std::min(seconds, kLongestPhysicsStep));
}

// Rovers are dealt out in turn: five users and two rovers give 0, 1, 0, 1, 0. The list must not be
// empty unless the count is 0, as its size is the divisor.
void RaceRig::cacheBots(const std::vector<Json::Value>& rovers, int count) {
    Json::Value users;
    for (int i = 0; i < count; ++i)
        users.append(userWith("bot" + std::to_string(i), rovers[i % rovers.size()]));
    save.setCustomLevel(users);
    save.setUsersLevel(Json::arrayValue);
}

void RaceRig::repeatSegment(Difficulty difficulty, int number) {
    stats.setGlobalField("difficulty", static_cast<int>(difficulty) + 1);
    stats.setGlobalField("index", number);
}

// The host needs its rover before the race starts with it, and any earlier race is stopped before
// the new one is set up. The state is set by hand here because no screen does it.
void RaceRig::launch(const RoverRecord& rover) {
    host.rover = Rover::create(rover, "it");
    race.stopGame();
    race.setUpGame();
    race.state = ScreenState::Racing;
    race.translate({0, visibleSize().height});
    race.startGame(*host.rover);
}

void RaceRig::launchAgainst(const Json::Value& opponent, const RoverRecord& rover) {
    save.setCustomPoints(opponent);
    race.raceMode = RaceMode::Multiplayer;
    launch(rover);
}

// The launch lays its opening segments while the level one is being repeated, and then the wanted
// one is appended, so `endX` is its end. Its index counts from 0 here. The repeat stays in force,
// so what is rolled after it is level too.
float RaceRig::launchTowards(Difficulty difficulty, int number, const RoverRecord& rover) {
    levelTrack();
    launch(rover);
    race.ground->addSegment(difficulty, number - 1);
    return race.raceOrigin + race.ground->endX;
}

bool RaceRig::crosses(Difficulty difficulty, int number, const RoverRecord& rover) {
    const float endX = launchTowards(difficulty, number, rover);
    runUntil([this, endX] { return !race.isRacing() || user().getPositionX() > endX; }, 120);
    // The wait also ends when the race does or after 120 seconds, so the position is checked once
    // more.
    return user().getPositionX() > endX;
}

int RaceRig::raceOut(float limit) {
    // Tutorials and the continue offer end the wait as well, not just the results.
    runUntil([this] { return race.state != ScreenState::Racing; }, limit);
    return race.getDist(Type::PLAYER);
}

float RaceRig::heightOf(const Player& rover) const {
    const Vec2 onScreen = rover.getPosition() + race.getPosition();
    // Throws when there is no surface under the rover, unlike a height of 0, which is a real
    // answer.
    return onScreen.y - surfaceAt(onScreen.x).value().y;
}

}  // namespace marevane::test
