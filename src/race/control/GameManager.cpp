// A race's life: set-up, start, frames, end. What the race tells others is in GameManagerQueries.cpp.

#include "race/control/GameManager.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/data/GameSaveData.h"
#include "framework/services/AudioManager.h"
#include "framework/services/Utils.h"
#include "race/control/RaceParts.h"
#include "race/terrain/Ground.h"
#include "race/vehicle/Player.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kMenuGroundRoll = 1;
constexpr int kStartSegment = 9;
constexpr float kMusicFadeSeconds = 10;

// Accepts null, since a race seldom has all the roles filled. The wheels are guarded separately
// because they are nodes of their own.
void guardStep(Player* participant) {
    if (!participant) return;
    participant->safeStep();
    for (const auto& gear : participant->gears) gear->safeStep();
}

}  // namespace

GameManager::GameManager() : parts_(std::make_unique<Parts>(*this)) {
    setHost(nullptr);
}

// Defined here, where Parts is a complete type, as deleting it requires.
GameManager::~GameManager() = default;

bool GameManager::init() {
    setName("GAME_MANAGER");
    for (const Type type : kAllTypes) parts_->tunnels[type] = add(make<Tunnel>(type), 100);

    ground = add(Ground::create());
    ground->addGround(kMenuGroundRoll, false);
    ground->setPosition({raceOrigin, visibleCenter().y - ground->startTop});
    run(after(1, [this] { loadBots(); }));

    TouchListener listener;
    listener.onBegan = [this](const Touch&) {
        // The assigned value is also the answer: a touch brakes only during a race with the user's
        // rover present, and its end or cancellation releases the brake.
        return parts_->brake.touching = state == ScreenState::Racing && player;
    };
    listener.onEnded = listener.onCancelled = [this](const Touch&) { parts_->brake.touching = false; };
    setTouchListener(std::move(listener));
    scheduleUpdate();
    return true;
}

void GameManager::attachPhysics(PhysicsWorld& world) {
    // The bound callbacks keep a plain pointer to the rules, which must stay at this address as
    // long as the listener is in use.
    ContactRules& rules = parts_->contacts;
    world.setFrame(this);
    world.setContactListener(this, {.onBegin = std::bind_front(&ContactRules::onBegin, &rules),
                                    .onPreSolve = std::bind_front(&ContactRules::onPreSolve, &rules),
                                    .onSeparate = std::bind_front(&ContactRules::onSeparate, &rules)});
}

void GameManager::setHost(RaceHost* host) {
    host_ = host ? host : &parts_->noHost;
}

void GameManager::setUpGame() {
    dismiss(player);
    dismiss(enemy);
    parts_->botPool.clear();
    for (const Type type : kAllTypes) parts_->tunnels[type]->clear();
    if (raceMode == RaceMode::Multiplayer) parts_->opponent.refresh();

    AudioManager::getInstance().fadeInMusic(kMusicFadeSeconds, "mx_in_game.mp3", 0, 1);
    run(after(1, [] { playSound("fx_game_start.mp3", 0.2f); }));

    resetCounters();
    continueOffered = continueGranted = coinsDoubled = false;
    parts_->over = false;

    // The menus' scrolling has moved the world, so the new origin is the world x now at the
    // screen's left edge: with the world at -5000 it is 5000. The ground, feedGround() and
    // stepScenery() all count from it.
    raceOrigin = -getPositionX();
    ground->resetAll();
    ground->addGround(kStartSegment, true);
    ground->addGround(kStartSegment, true);
    // Puts the ground's startTop height three quarters of a screen below the bottom edge, whatever
    // the world's own height is.
    ground->setPosition({raceOrigin, -0.75f * visibleSize().height - ground->startTop - getPositionY()});
}

// Relies on setUpGame() having removed the previous rovers and laid the starting ground. If
// getRandRover() finds nothing, a multiplayer race goes ahead without an opponent.
void GameManager::startGame(const Rover& rover) {
    parts_->zone = 1;
    parts_->checkpoints = Checkpoints::fromTuning();
    parts_->milestones.start();
    parts_->botPool.wait(BotPool::kFirstWaitInRace);

    player = enter(rover, Type::PLAYER, GameSaveData::getInstance().getLevel());
    if (raceMode == RaceMode::SinglePlayer) {
        loadBots();
    } else if (const auto opponent = getRandRover()) {
        enemy = enter(*opponent, Type::ENEMY, enemyLevel);
    }
    // No glide is needed, as enter() has already placed the rover within the camera's box.
    follow(player.get(), false);
}

Ref<Player> GameManager::enter(const Rover& rover, Type type, int level) {
    const Vec2 center = visibleCenter();
    auto participant = Player::create(rover, type, level);
    // Converts a screen point to world coordinates: with the centre at (400, 300) and the world at
    // (-5000, 0), the shift is (5400, 225).
    participant->shift(Vec2{center.x, 0.75f * center.y} - getPosition());
    participant->addAll();
    participant->setPhysicsBodies(getPosition());
    progress(type) = Progress(participant->getPositionX());
    return participant;
}

// Takes the pointer by reference so that the caller's own copy is cleared and later null checks
// see the rover as gone.
void GameManager::dismiss(Weak<Player>& participant) {
    if (participant) participant->removeAll();
    participant = nullptr;
}

void GameManager::completed(bool win, bool byRule) {
    // When windDown() returns false the race stays open, and a later call may end it. Once over is
    // set, further calls do nothing, so rewards are booked once per race.
    if (parts_->over || !parts_->end.windDown(win, byRule)) return;
    parts_->over = true;
    follow(player.get(), true);
    stopParticipants();
    parts_->end.bookRewards(win);
    if (byRule) host_->showResults(win);
}

void GameManager::stopGame() {
    parts_->over = true;
    dayScore = -1;
    stopParticipants();
    resetCounters();
}

void GameManager::stopParticipants() {
    if (player) player->stop();
    // An opponent takes precedence; without one, the active bot is stopped.
    if (const auto& rival = enemy ? enemy : bot) rival->stop();
}

void GameManager::resetCounters() {
    parts_->milestones.clear();
    parts_->diamonds = 0;
    parts_->zone = 1;
    parts_->progress = {};
}

void GameManager::update(float seconds) {
    if (Player* user = player.get(); user && state == ScreenState::Racing) {
        const bool undecided = !parts_->over;
        if (undecided && raceMode == RaceMode::SinglePlayer) parts_->milestones.step();
        feedGround(*user);
        // A decision ends the frame here, so bots and scenery move on only from the next one.
        if (const auto won = undecided ? applyRules(*user, seconds) : std::nullopt)
            return completed(*won, true);
        parts_->brake.step(*user->getPhysicsBody());
        parts_->camera.step();
    }
    if (state != ScreenState::ContinueOffer && state != ScreenState::QuitConfirmation) {
        parts_->botPool.step(seconds);
        if (state != ScreenState::Racing) dismissOffScreen();
    }
    stepScenery(seconds);
}

/// Whether the user has won, once the race is decided.
std::optional<bool> GameManager::applyRules(const Player& user, float seconds) {
    Progress& own = progress(Type::PLAYER);
    const float x = user.getPositionX();
    // Against an opponent, the user's stuck timer may run only while the user is behind.
    const bool timerMayRun = !enemy || x < enemy->getPositionX();
    if (own.stepStuckTimer(x, seconds, timerMayRun) && own.isStuck()) return false;
    own.measure(x);

    if (enemy) return parts_->opponent.step(*enemy, user, seconds);
    // On top of the count in every frame: bots come twice as fast in a race as behind the menus.
    if (raceMode == RaceMode::SinglePlayer) parts_->botPool.countDown(seconds);
    return std::nullopt;
}

void GameManager::dismissOffScreen() {
    for (Weak<Player>* participant : {&player, &enemy}) {
        // The sum is the rover's screen x: one at 6000 with the world at -5000 stands at 1000 and
        // is removed from a screen 800 wide.
        if (*participant && std::abs((*participant)->getPositionX() + getPositionX()) > visibleSize().width) {
            dismiss(*participant);
        }
    }
}

void GameManager::stepScenery(float seconds) {
    // endX counts from raceOrigin. With endX 3000, the world at -7000 and the origin at 5000, the
    // ground ends at 1000 on screen, short of two widths of 800, so one segment is added in this
    // frame.
    if (ground->endX + getPositionX() + raceOrigin < 2 * visibleSize().width) addRandomGround();
    for (const Type type : kAllTypes) parts_->tunnels[type]->cleanUp(getPlayerByType(type));
    if (state != ScreenState::Racing && !isPaused(state) && !loadingBots) {
        translate({-tuning::global("bg_speed") * seconds, 0});
        // Forgetting the target matters later: follow() ignores a target it already has, so the
        // same rover could not be taken up again.
        parts_->camera.release();
    }
    ground->update();
    parts_->contacts.step(seconds);
}

void GameManager::feedGround(const Player& participant) {
    // Measures from the rover, not the view, because a bot can be screens ahead. With the origin
    // at 5000, a rover at 7500 counts as 2500, so on a screen 800 wide ground ending before 3300
    // is extended.
    if (ground->endX - (participant.getPositionX() - raceOrigin) < visibleSize().width) addRandomGround();
}

void GameManager::addRandomGround() {
    ground->addGround(Utils::getRandInRange(1, 100), false);
}

void GameManager::safeStep() {
    // Parked bots are not simulated, so only the active one needs guarding.
    for (const Type type : {Type::BOT, Type::ENEMY, Type::PLAYER}) guardStep(getPlayerByType(type));
    ground->safeStep();
}

}  // namespace marevane
