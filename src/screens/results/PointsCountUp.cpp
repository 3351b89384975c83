/*
 * Counts a label up from zero along an easing curve while a ticking sound loops. `start` only sets
 * the goal and the clock; the work happens in `update`, for which a goal of zero means idle.
 */
#include "screens/results/PointsCountUp.h"

#include "framework/Look.h"
#include "framework/services/Utils.h"
#include "race/control/GameManager.h"
#include "screens/counters/LevelUI.h"

namespace marevane {

PointsCountUp::PointsCountUp(float fontSize)
    : race_(GameManager::getInstance()), label_(makeLabel("", fontSize)) {}

bool PointsCountUp::init() {
    add(label_)->setAnchorPoint({0, 0.5f});
    showPoints(0);
    scheduleUpdate();
    return true;
}

void PointsCountUp::start(int points) {
    toCount_ = points;
    duration_ = countUpSeconds(points);
    elapsed_ = 0;
}

void PointsCountUp::update(float seconds) {
    // `elapsed_` stands still during the popup, so the count goes on from the number where it
    // stopped.
    if (toCount_ < 1 || race_.state == ScreenState::LevelStats) {
        ticks_.stop();
        return;
    }
    if (!ticks_.isPlaying()) ticks_.play("fx_point_loop.wav", 0.05f);

    elapsed_ += seconds;
    if (elapsed_ < duration_) {
        showPoints(static_cast<int>(Utils::sineEaseIn(elapsed_, 0, toCount_, duration_)));
    } else {
        playSound("fx_point_loop_end.wav", 0.1f);
        // Shows the exact total and clears the goal in one step, so the end sound plays once and
        // the next frame stops the loop.
        showPoints(std::exchange(toCount_, 0));
    }
}

void PointsCountUp::showPoints(int points) {
    label_->setString("+ " + std::to_string(points) + " pt");
}

}  // namespace marevane
