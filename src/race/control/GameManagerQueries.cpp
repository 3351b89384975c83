// What the screens and the race's own parts ask of the race controller.

#include "engine/app/Director.h"
#include "framework/data/GameSaveData.h"
#include "race/control/GameManager.h"
#include "race/control/RaceParts.h"
#include "race/vehicle/Player.h"

namespace marevane {

using namespace engine;

bool GameManager::isRacing() const {
    return state == ScreenState::Racing && !parts_->over;
}

Player* GameManager::getPlayerByType(Type type) const {
    if (type == Type::PLAYER) return player.get();
    return type == Type::ENEMY ? enemy.get() : bot.get();
}

Progress& GameManager::progress(Type type) const {
    return parts_->progress[type];
}

int GameManager::getDist(Type type) const {
    return progress(type).dist();
}

// Both sides' leads come from the metres each last measured, not from live positions, and mirror
// each other: at 120 m against 100 m the player gets 20 and the enemy -20. With either of them
// gone, or for a bot, the answer is 0, which reads as level.
int GameManager::getDiffPos(Type type) const {
    if (!player || !enemy || type == Type::BOT) return 0;
    const int userLead = getDist(Type::PLAYER) - getDist(Type::ENEMY);
    return type == Type::PLAYER ? userLead : -userLead;
}

float GameManager::getTime(Type type) const {
    return progress(type).time;
}

// The timer in the progress restarts even when the participant has gone; its own is reset only
// while it is there.
void GameManager::resetTime(Type type) {
    progress(type).time = 0;
    if (Player* participant = getPlayerByType(type)) participant->resetTime();
}

void GameManager::resetTimeAndBoost(Type type) {
    resetTime(type);
    if (Player* participant = getPlayerByType(type)) {
        for (const Active boost : kAllBoosts) participant->reset(boost);
    }
}

int GameManager::getDiamonds() const {
    return parts_->diamonds;
}

void GameManager::countDiamond() {
    ++parts_->diamonds;
}

int GameManager::getCheck() const {
    return raceMode == RaceMode::Multiplayer ? 1 : parts_->zone.get();
}

float GameManager::getCheckPos() {
    // An ended race has forgotten its start, and would seem to be many zones along.
    if (!player || parts_->over) return 0;
    // Taken from the live position, so the zone can be a step ahead of `getDist`, which waits for
    // the next measurement.
    const float points = player->getPositionX() - progress(Type::PLAYER).startX();
    const auto [zone, percent] = parts_->checkpoints.locate(points, tuning::pointsPerMetre());
    // This has to compare with the old zone before the new one is stored below, or the step from 1
    // to 2 would go unnoticed. The flag is cleared at that step whether or not the tutorial was
    // shown.
    if (zone == 2 && parts_->zone == 1) {
        GameSaveData& save = GameSaveData::getInstance();
        if (save.getTutorialCheckpoint()) host_->showTutorialCheckpoint();
        save.setTutorialCheckpoint(false);
    }
    parts_->zone = zone;
    return percent;
}

int GameManager::getScore() const {
    if (raceMode == RaceMode::Multiplayer) return 0;
    const int metres = getDist(Type::PLAYER);
    // A run that ends behind its start has cost nothing.
    if (metres < 1) return 0;
    // Zone 1 pays one point a metre. The zone is the one last stored by `getCheckPos`, so a stale
    // zone gives a stale score.
    return parts_->zone == 1 ? metres : parts_->checkpoints.score(metres);
}

// Subtracting `raceOrigin` turns positions into the terrain's own coordinates. With a screen 1000
// wide and `joinX` at 3000, each participant present must be past 4000 and the view past 5000. The
// view's place is the negated x of this node, which moves left as the race goes right. Absent
// participants hold nothing up.
bool GameManager::safeDelete(float joinX) const {
    const float screenWidth = visibleSize().width;
    for (const Type type : kAllTypes) {
        const Player* participant = getPlayerByType(type);
        if (participant && participant->getPositionX() - raceOrigin <= screenWidth + joinX) return false;
    }
    return -getPositionX() - raceOrigin > 2 * screenWidth + joinX;
}

void GameManager::follow(Rover* rover, bool animate) {
    parts_->camera.follow(rover, animate);
}

void GameManager::loadBots() {
    parts_->botPool.load();
}

void GameManager::addBot() {
    parts_->botPool.drop();
}

const std::vector<Ref<Player>>& GameManager::bots() const {
    return parts_->botPool.bots();
}

// Reads the saved entry afresh on each call and leaves the opponent already held untouched.
bool GameManager::hasOpponent() const {
    return readOpponent(GameSaveData::getInstance().getCustomPoints()).has_value();
}

Ref<Rover> GameManager::getRandRover() {
    return parts_->opponent.buildRover();
}

void GameManager::doNoclip(Type type) {
    if (const Player* participant = getPlayerByType(type)) parts_->tunnels[type]->dig(*participant);
}

Node* GameManager::getNoclipNode(Type type) const {
    return parts_->tunnels[type].get();
}

}  // namespace marevane
