#include "screens/level/StatsUI.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/graphics/ClippingNode.h"
#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/StatsManager.h"
#include "screens/common/Buttons.h"
#include "screens/common/Sounds.h"
#include "screens/flow/UIManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kSeconds = 0.25f;
constexpr float kPanelScale = 1.25f;
constexpr int kDimOpacity = 127;

constexpr int kLayerZOrder = 1;  ///< The dim and the panel, in the popup.
constexpr int kItemZOrder = 2;   ///< Everything in the panel but the notches.
constexpr int kNotchZOrder = 3;

/// The icon column and the caption column are both measured from the speed icon, the first row's.
struct Columns {
    float icon;
    float caption;
};

/// An icon and its caption, at a share of the panel's height. Returns the row's y.
float addRow(Node& panel, const Columns& columns, float share, const char* picture, const char* caption) {
    const float y = share * panel.getHeight();
    panel.add(at({columns.icon, y}, Sprite::create(picture)), kItemZOrder);
    panel.add(at({columns.caption, y}, makeLabel(caption, 40)), kItemZOrder)->setAnchorPoint({0, 0.5f});
    return y;
}

Ref<Label> addPercentage(Node& panel, float y, const char* sign, int percent) {
    auto label = panel.add(makeLabel(sign + std::to_string(percent) + "%", 70), kItemZOrder);
    label->setPosition({panel.getWidth() - 0.7f * label->getWidth(), y});
    return label;
}

/// The notched bar ends at `rightEnd`; under it, `percent` of the bar is filled from the left.
void addPowerBar(Node& panel, Vec2 rightEnd, int percent) {
    const auto notches = panel.add(at(rightEnd, Sprite::create("booster_tacche.png")), kNotchZOrder);
    notches->setAnchorPoint({1, 0.5f});
    const float width = notches->getWidth();

    const auto shape = Sprite::create("booster_bar.png");
    const auto bar = panel.add(at(rightEnd - Vec2{width / 2, 0}, ClippingNode::create(shape)), kItemZOrder);
    bar->setAlphaThreshold(0.01f);
    bar->setAnchorPoint({1, 0.5f});
    bar->add(at({-width / 100 * (100 - percent), 0}, makeFill({width, shape->getHeight()}, kLightTeal)));
}

void fillPanel(Node& panel, int level) {
    const auto stat = [&table = StatsManager::getInstance(), level](const char* field) {
        return table.getLocalField<int>(level, field);
    };
    const float speedIconWidth = Sprite::create("icon_speed.png")->getWidth();
    const Columns columns{.icon = 0.85f * speedIconWidth, .caption = (0.85f + 0.75f) * speedIconWidth};
    const float speedY = addRow(panel, columns, 0.65f, "icon_speed.png", "ROVER SPEED");
    const float cooldownY = addRow(panel, columns, 0.4f, "icon_cooldown.png", "COOLDOWN TIME");
    const float powerY = addRow(panel, columns, 0.15f, "icon_booster.png", "BOOST POWER");

    const auto title = panel.add(makeLabel("LEVEL " + std::to_string(level), 80, kDarkTeal), kItemZOrder);
    title->setPosition({panel.getWidth() / 2, panel.getHeight() - 0.45f * title->getHeight()});

    const auto speed = addPercentage(panel, speedY, "+", stat("speed_stat"));
    addPercentage(panel, cooldownY, "-", stat("cooldown_stat"));
    addPowerBar(panel, {speed->getPositionX() + 0.5f * speed->getWidth(), powerY}, stat("booster_stat"));
}

}  // namespace

bool StatsUI::init() {
    setName("STATS");
    // Twice the screen's size, so that no edge of it can show.
    dim_ = add(at(visibleCenter(), makeFill({2 * visibleSize().width, 2 * visibleSize().height}, kBlack, 0)),
               kLayerZOrder);
    panel_ = add(at(visibleCenter(), Sprite::create("panel_level.png")), kLayerZOrder);
    fillPanel(*panel_, GameSaveData::getInstance().getLevel());
    setTouchListener({
        .onBegan = [](const Touch&) { return true; },
        .onEnded = [this](const Touch& touch) { onTouchEnded(&touch); },
    });

    dim_->run(fadeTo(kSeconds, kDimOpacity));
    panel_->setScale(0);
    panel_->run(scaleTo(kSeconds, kPanelScale));
    return true;
}

void StatsUI::onTouchEnded(const Touch* touch) {
    if ((touch && panel_->containsWorldPoint(touch->startLocation)) || hasRunningActions()) return;
    playBack();
    remove();
}

void StatsUI::remove() {
    dim_->run(fadeOut(kSeconds));
    panel_->run(scaleTo(kSeconds, 0.0f));
    // The screen behind comes back a moment after the panel has gone.
    run(sequence(delay(kSeconds), after(kSeconds, [] { UIManager::getInstance().backCallback(nullptr); }),
                 removeSelf()));
}

}  // namespace marevane
