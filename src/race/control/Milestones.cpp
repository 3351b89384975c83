/*
 * Watches the player's measured distance during a run and reacts when it nears or passes a mark.
 * `start` loads both marks, `step` compares them with the distance, and `clear` takes the flag
 * away and zeroes the best, which silences that mark until the next `start`. The day's mark lives
 * in the race controller, where -1 switches it off.
 */
#include "race/control/Milestones.h"

#include "engine/app/Director.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/services/AudioManager.h"
#include "race/Tuning.h"
#include "race/control/GameManager.h"
#include "race/terrain/GroundProbe.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kFlagLeadMetres = 50;

}  // namespace

void Milestones::start() {
    GameSaveData& save = GameSaveData::getInstance();
    best_ = save.getBest();
    cheered_ = false;
    race_.dayScore = json::asInt(json::member(save.getTopToday(), "day_score"));
}

void Milestones::step() {
    const int metres = race_.getDist(Type::PLAYER);
    // With a best of 200 m the flag is due from 150 m. If no ground is found there yet,
    // `bestFlag_` stays null and the next step tries again.
    if (!bestFlag_ && best_ >= 1 && metres >= best_ - kFlagLeadMetres) plantFlag();

    // When one step passes both marks, the day's sound goes first; its mark then turns -1, so the
    // personal best is cheered on the following step.
    if (race_.dayScore >= 0 && metres > race_.dayScore) {
        playSound("fx_best_day.mp3", 0.3f);
        race_.host().topOfDayPassed();
        race_.dayScore = -1;
    } else if (best_ >= 1 && metres > best_ && !cheered_) {
        playSound("fx_personal_best.mp3", 0.3f);
        cheered_ = true;
    }
}

void Milestones::clear() {
    if (bestFlag_) bestFlag_->removeFromParent();
    bestFlag_ = nullptr;
    best_ = 0;
}

void Milestones::plantFlag() {
    // The ground is probed in screen coordinates, so the race node's position is added here and
    // taken off again when the flag is placed as its child.
    const float startOnScreen = race_.raceOrigin + visibleCenter().x + race_.getPositionX();
    const auto spot = surfaceAt(startOnScreen + static_cast<float>(best_) * tuning::pointsPerMetre());
    if (!spot) return;
    bestFlag_ = race_.add(Sprite::create("icon_flag_best.png"), 100);
    bestFlag_->setPosition(*spot - race_.getPosition());
}

}  // namespace marevane
