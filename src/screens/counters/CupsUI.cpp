/*
 * Shows the cup count next to a cup picture and, once update() has measured the gap to the save,
 * closes it over the following frames to a looping sound. The shown number lives in shared
 * progress, so it carries over to the next counter.
 */
#include "screens/counters/CupsUI.h"

#include "framework/Look.h"
#include "framework/data/GameSaveData.h"

namespace marevane {

using namespace engine;

Ref<CupsUI> CupsUI::create(MenuCallback onTap, bool loadFromSave) {
    return make<CupsUI>(std::move(onTap), loadFromSave);
}

CupsUI::CupsUI(MenuCallback onTap, bool loadFromSave)
    : MenuItem(std::move(onTap)), loadFromSave_(loadFromSave) {}

bool CupsUI::init() {
    setName("BEST");
    label_ = add(makeLabel("", 50));
    const auto cup = add(Sprite::create("icon_cup.png"));
    showCups(loadFromSave_ ? GameSaveData::getInstance().getCups() : cups_);

    // Needs the number already in the label, as the box and both positions follow from its width.
    const float textWidth = label_->getWidth();
    setContentSize({2 * textWidth + 2 * cup->getWidth(), cup->getHeight()});
    const Vec2 middle = getContentSize().center();
    label_->setPosition(middle + Vec2{0.5f * textWidth, 0});
    cup->setPosition(middle - Vec2{0.7f * textWidth, 0});
    scheduleUpdate();
    return true;
}

void CupsUI::update() {
    toCount_ = GameSaveData::getInstance().getCups() - cups_;
}

void CupsUI::update(float /*seconds*/) {
    const bool rising = toCount_ > 0;
    if (rising || (toCount_ < 0 && cups_ > 0)) {
        if (!ticks_.isPlaying()) ticks_.play("fx_point_loop.wav", 0.2f, rising ? 1 : 0.5f);
        // An odd gap takes a single step first, then steps of two: 7 is closed as 1, 2, 2, 2 and
        // so ends exactly on zero.
        const int step = (toCount_ % 2 == 0 ? 2 : 1) * (rising ? 1 : -1);
        toCount_ -= step;
        showCups(cups_ + step);
    } else if (ticks_.isPlaying()) {
        ticks_.stop();
        playSound("fx_point_loop_end.wav", 0.3f);
    }
}

void CupsUI::setCups() {
    // If a count was running, the next frame finds no gap and ends the sound.
    toCount_ = 0;
    showCups(GameSaveData::getInstance().getCups());
}

void CupsUI::showCups(int cups) {
    cups_ = cups;
    label_->setString("   " + std::to_string(cups));
}

}  // namespace marevane
