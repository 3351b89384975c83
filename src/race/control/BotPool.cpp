/*
 * Builds a paused rover for each usable entry of a cached user list and lets one at a time drive
 * on the track. step() either looks after the active bot through drive() or counts down to drop(),
 * which picks one at random and places it above the ground. race_.bot marks the active one: drop()
 * sets it, while park() and clear() reset it. load() only appends, so clear() has to come first
 * when the pool is to be rebuilt.
 */
#include "race/control/BotPool.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/services/AudioManager.h"
#include "framework/services/Utils.h"
#include "race/control/GameManager.h"
#include "race/control/Progress.h"
#include "race/control/Rivals.h"
#include "race/terrain/GroundProbe.h"
#include "race/vehicle/Player.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kLoadingSeconds = 0.25f;
constexpr Vec2 kDropVelocity{300, 0};
/// Screen widths either way within which a bot is still worth driving.
constexpr float kRange = 3;

}  // namespace

void BotPool::load() {
    race_.loadingBots = true;
    const GameSaveData& save = GameSaveData::getInstance();
    const Size screen = visibleSize();
    const Json::Value users = save.getCustomLevel();
    for (const Json::Value& user : json::elements(users)) {
        if (json::asString(json::member(user, "id")) == save.getUserLoginID()) continue;
        const auto rival = readBot(user);
        if (!rival) continue;
        const auto bot =
            Player::create(*Rover::create(rival->rover, rival->country), Type::BOT, save.getLevel());
        bot->shift({-screen.width, 5 * screen.height});
        bot->addAll();
        bot->setPause();
        bots_.push_back(bot);
    }
    // GameManager::stepScenery() holds its scrolling while the flag is set, which lasts a quarter
    // of a second even if the list gave no bot.
    race_.run(after(kLoadingSeconds, [this] { race_.loadingBots = false; }));
}

void BotPool::clear() {
    for (const auto& bot : bots_) bot->removeAll();
    bots_.clear();
    race_.bot = nullptr;
}

bool BotPool::mayDrop() const {
    const RaceHost& host = race_.host();
    return !bots_.empty() && StatsManager::getInstance().getGlobalField<bool>("spawn_bot") &&
           !host.isScreenLayerBusy() && host.screenLayerY() <= 0 &&
           !GameSaveData::getInstance().getUsersLevel().isNull();
}

void BotPool::drop() {
    const Vec2 center = visibleCenter();
    const auto surface = mayDrop() ? surfaceAt(center.x) : std::nullopt;
    if (!surface) return;
    if (race_.bot) park(*race_.bot);

    Player& bot = *bots_[Utils::getRandInRange(0, static_cast<int>(bots_.size()) - 1)];
    // Turns a screen point into a world one: a surface x of 400 with the world at -1000 gives
    // 1400.
    const Vec2 point = *surface + Vec2{0, 0.5f * center.y} - race_.getPosition();
    race_.bot = &bot;
    race_.progress(Type::BOT) = Progress(point.x);
    bot.setPosition(point);
    bot.setPlaying();
    // The wheels spring out to their axles during the fall.
    for (const auto& gear : bot.gears) gear->setPosition(point);
    bot.getPhysicsBody()->setVelocity(kDropVelocity);
    if (race_.state == ScreenState::Racing) playSound("fx_spawn.mp3", 0.5f);
}

void BotPool::countDown(float seconds) {
    if (race_.bot) return;
    if (spawnTimer_ > 0) {
        spawnTimer_ -= seconds;
        return;
    }
    drop();
    // The wait restarts even if drop() declined, so a refused drop is tried again after five
    // seconds, not in the next frame.
    spawnTimer_ = kWait;
}

void BotPool::step(float seconds) {
    if (Player* bot = race_.bot.get()) {
        drive(*bot, seconds);
    } else {
        countDown(seconds);
    }
}

void BotPool::drive(Player& bot, float seconds) {
    Progress& progress = race_.progress(Type::BOT);
    progress.stepStuckTimer(bot.getPositionX(), seconds);
    if (progress.isStuck()) return park(bot);
    if (progress.isHalfStuck()) trySpeed(bot);
    progress.measure(bot.getPositionX());
    race_.feedGround(bot);

    const float screensFromLeftEdge = (bot.getPositionX() + race_.getPositionX()) / visibleSize().width;
    // With the bot at 1000, the world at -2600 and a screen 800 wide, this is -2 screens: the bot
    // gets a speed boost, or is parked if one is already running.
    const bool fallenBehind = screensFromLeftEdge > -kRange && screensFromLeftEdge < -1;
    if ((fallenBehind && !trySpeed(bot)) || screensFromLeftEdge > kRange) park(bot);
}

bool BotPool::trySpeed(Player& bot) {
    if (bot.active[Active::SPEED]) return false;
    bot.speed();
    race_.resetTime(Type::BOT);
    return true;
}

// The rover stays in bots_, so a later drop() can pick it again.
void BotPool::park(Player& bot) {
    bot.setPause();
    race_.bot = nullptr;
    race_.progress(Type::BOT) = Progress();
}

}  // namespace marevane
