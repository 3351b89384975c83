/*
 * Supplies the rival's rover for a multiplayer race and then referees it. The last sound rival is
 * kept, and building its rover also publishes its cups and level to the race controller. On each
 * step the terrain is fed, the stuck timer runs, and a long standstill or a large enough lead
 * decides the race.
 */
#include "race/control/Opponent.h"

#include "framework/data/GameSaveData.h"
#include "race/control/GameManager.h"
#include "race/control/Progress.h"
#include "race/vehicle/Player.h"

namespace marevane {

void Opponent::refresh() {
    if (auto cached = readOpponent(GameSaveData::getInstance().getCustomPoints())) rival_ = std::move(cached);
}

engine::Ref<Rover> Opponent::buildRover() {
    refresh();
    if (!rival_) return nullptr;
    race_.enemyCups = rival_->cups;
    race_.enemyLevel = rival_->level;
    return Rover::create(rival_->rover, rival_->country);
}

std::optional<bool> Opponent::step(Player& enemy, const Player& user, float seconds) {
    race_.feedGround(enemy);

    Progress& progress = race_.progress(Type::ENEMY);
    const float x = enemy.getPositionX();
    // This must come before `measure`, which raises the best distance and would hide the progress
    // that restarts the timer. The timer runs only while the enemy is behind the user.
    if (progress.stepStuckTimer(x, seconds, x < user.getPositionX())) {
        if (isUrged()) catchUp(enemy);
        // A boost just fired has zeroed the timer, so the enemy loses here only when `catchUp` had
        // none to fire or it was already flying.
        if (progress.isStuck()) return true;
    }
    progress.measure(x);

    const int userLead = race_.getDiffPos(Type::PLAYER);
    if (std::abs(userLead) <= tuning::winningLead()) return std::nullopt;
    return userLead > 0;
}

bool Opponent::isUrged() const {
    return race_.progress(Type::ENEMY).isHalfStuck() ||
           race_.getDiffPos(Type::ENEMY) <= -0.5f * tuning::winningLead();
}

void Opponent::catchUp(Player& enemy) {
    if (enemy.isRunningBoost(Active::FLY)) return;
    for (const Active boost : {Active::FLY, Active::JUMP, Active::SPEED}) {
        if (enemy.active[boost]) continue;
        enemy.fire(boost);
        race_.resetTime(Type::ENEMY);
        return;
    }
}

}  // namespace marevane
