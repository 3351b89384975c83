/*
 * Shows a level bar and counts it up from the progress last shown to the saved one. The level and
 * score on display are references into ShownProgress, so where this bar stops is where the next
 * one can begin. Calling update() without arguments fixes the distance and the duration. The
 * per-frame update(seconds) then eases the score up, runs levelUp() at each threshold passed, and
 * ends by loading the saved score.
 */
#include "screens/counters/LevelUI.h"

#include <algorithm>

#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "framework/services/Utils.h"
#include "race/control/GameManager.h"
#include "screens/common/Buttons.h"
#include "screens/flow/UIManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kLastLevel = CustomSaveData::kLastLevel;
constexpr float kFlashSeconds = 0.05f;

struct Form {
    const char* background;
    const char* frame;
    // In widths of the frame.
    float frameShift;
    float levelShift;
};
// The two shifts add up to 0.5 in both forms, so the level label stands half a frame width right
// of the bar's centre.
constexpr Form kSmallForm{"level_bar_bg_small.png", "level_bar_fg_small.png", -0.25f, 0.75f};
constexpr Form kBigForm{"level_bar_bg.png", "level_bar_fg.png", -0.15f, 0.65f};

/// From a shown level and score to the saved ones. The last level's points are not counted.
int pointsToSavedProgress(int level, int score) {
    const auto& save = GameSaveData::getInstance();
    const int savedLevel = std::min(save.getLevel(), kLastLevel);
    // Shown at level 2 with 30 points, saved at level 3 with 10, and level 2 taking 100: 10 - 30 +
    // 100 = 80 points to go.
    int points = (level < kLastLevel && savedLevel == kLastLevel ? 0 : save.getScore()) - score;
    for (; level < savedLevel; ++level) points += pointsToComplete(level);
    return points;
}

}  // namespace

float countUpSeconds(int points) {
    if (points < 1) return 0;
    if (points < 100) return 0.5f;
    if (points < 500) return 1;
    if (points < 1000) return 2;
    if (points < 1500) return 3;
    return 5;
}

Ref<LevelUI> LevelUI::create(MenuCallback onTap, bool loadFromSave, Size size) {
    return make<LevelUI>(std::move(onTap), loadFromSave, size);
}

LevelUI::LevelUI(MenuCallback onTap, bool loadFromSave, Size size)
    : MenuItem(std::move(onTap)), loadFromSave_(loadFromSave), size_(size) {}

bool LevelUI::init() {
    setName("LEVEL");
    const Form& form = size_ == Size::Big ? kBigForm : kSmallForm;
    const auto background = add(Sprite::create(form.background), 1);
    background->setAnchorPoint({0, 0});
    setContentSize(background->getContentSize());

    frame_ = add(Sprite::create(form.frame), 3);
    const Vec2 across{frame_->getWidth(), 0};
    const Vec2 middle = getContentSize().center() + across * form.frameShift;
    frame_->setPosition(middle);
    // For a frame 200 wide the fill starts 99 left of the middle, just inside the edge. The left
    // anchor set below holds that end still as the fill grows.
    fill_ = add(at(middle - across * 0.495f, makeFill({0, frame_->getHeight() - 5}, kTeal)), 2);
    fill_->setAnchorPoint({0, 0.5f});
    levelLabel_ = add(at(middle + across * form.levelShift, makeLabel("", 40)), 4);
    scoreLabel_ = add(at(middle, makeLabel("", 25)), 4);

    if (loadFromSave_) {
        // The level goes first, because showScore() measures the score against what the current
        // level needs.
        setLevel();
        setScore();
    } else {
        showLevel();
        showScore();
    }
    scheduleUpdate();
    return true;
}

float LevelUI::pointToPerc() const {
    const int step = pointsToComplete(level_);
    // A level that needs no points would mean dividing by zero, so its bar stays empty.
    return step > 0 ? static_cast<float>(score_) * 100 / static_cast<float>(step) : 0;
}

float LevelUI::percToSize() const {
    return pointToPerc() / 100 * frame_->getWidth();
}

int LevelUI::update() {
    elapsed_ = 0;
    startScore_ = score_;
    toFill_ = pointsToSavedProgress(level_, score_);
    duration_ = countUpSeconds(toFill_);
    return toFill_;
}

void LevelUI::update(float seconds) {
    if (GameManager::getInstance().state == ScreenState::LevelStats) return;
    if (toFill_ < 1) {
        fill_->setColor(kTeal);
        return;
    }
    if (level_ >= kLastLevel) return;

    elapsed_ += seconds;
    const bool ends = elapsed_ >= duration_;
    // The final step takes toFill_ itself, so that neither the easing nor the cut to int leaves
    // the count short.
    const int filled = ends ? toFill_ : static_cast<int>(Utils::sineEaseIn(elapsed_, 0, toFill_, duration_));
    score_ = startScore_ + filled;
    flash(seconds);
    while (level_ < kLastLevel && score_ >= pointsToComplete(level_)) levelUp();
    // setScore() also zeroes toFill_, which ends the count. Reaching the last level ends it early,
    // as the points there are not part of the distance.
    ends || level_ == kLastLevel ? setScore() : showScore();
}

void LevelUI::flash(float seconds) {
    if (fill_->getColor() == kWhite) {
        fill_->setColor(kTeal);
        flashTimer_ -= seconds;
    } else if (flashTimer_ <= 0) {
        fill_->setColor(kWhite);
        flashTimer_ = kFlashSeconds;
    }
}

void LevelUI::levelUp() {
    // The first one shows the player what levels are good for.
    if (level_ == 1 && GameManager::getInstance().state == ScreenState::GameOver) {
        UIManager::getInstance().levelCallback(nullptr);
    }
    const int step = pointsToComplete(level_++);
    // The start drops along with the score, because the filled points are still counted from the
    // beginning. From 80, with 50 filled, 130 in a level of 100 becomes 30; the start is now -20,
    // so 60 filled gives 40.
    startScore_ -= step;
    score_ -= step;
    fill_->setColor(kTeal);
    showLevel();
}

void LevelUI::setLevel() {
    toFill_ = 0;
    level_ = GameSaveData::getInstance().getLevel();
    showLevel();
}

void LevelUI::setScore() {
    toFill_ = 0;
    score_ = GameSaveData::getInstance().getScore();
    showScore();
}

void LevelUI::showLevel() {
    levelLabel_->setString("Lv " + std::to_string(level_));
}

void LevelUI::showScore() {
    fill_->setScaleX(percToSize());
    scoreLabel_->setString(std::to_string(score_) + "/" + std::to_string(pointsToComplete(level_)));
}

}  // namespace marevane
