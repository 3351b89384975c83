/*
 * Shows a distance beside a picture. The number lives in shared progress, so a new counter can
 * start from what the last one showed; loading from the save overwrites it there.
 */
#include "screens/counters/BestUI.h"

#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "screens/common/Text.h"

namespace marevane {

using namespace engine;

Ref<BestUI> BestUI::create(MenuCallback onTap, bool loadFromSave) {
    return make<BestUI>(std::move(onTap), loadFromSave);
}

BestUI::BestUI(MenuCallback onTap, bool loadFromSave)
    : MenuItem(std::move(onTap)), loadFromSave_(loadFromSave) {}

bool BestUI::init() {
    setName("BEST");
    label_ = add(makeLabel("", 50));
    picture_ = add(Sprite::create("icon_best.png"));
    loadFromSave_ ? setBest() : layOut();
    return true;
}

void BestUI::setBest() {
    best_ = GameSaveData::getInstance().getBest();
    layOut();
}

void BestUI::layOut() {
    label_->setString(metresText(best_));
    const float textWidth = label_->getWidth();
    // With a text 100 wide and a picture 40 wide the box is 240, its middle 120, and label and
    // picture are placed at 70 and 170.
    setContentSize({2 * textWidth + picture_->getWidth(), picture_->getHeight()});
    const Vec2 middle = getContentSize().center();
    label_->setPosition(middle - Vec2{0.5f * textWidth, 0});
    picture_->setPosition(middle + Vec2{0.5f * textWidth, 0});
}

}  // namespace marevane
