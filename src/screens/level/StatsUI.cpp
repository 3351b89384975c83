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

/// An icon and its caption, at a share of the panel's height. Returns the row's y.
float addRow(Node& panel, float share, const char* picture, const char* caption) {
    const auto icon = panel.add(Sprite::create(picture));
    icon->setPosition({0.85f * icon->getWidth(), share * panel.getHeight()});
    const Vec2 beside = icon->getPosition() + Vec2{0.75f * icon->getWidth(), 0};
    panel.add(at(beside, makeLabel(caption, 40)))->setAnchorPoint({0, 0.5f});
    return beside.y;
}

Ref<Label> addPercentage(Node& panel, float y, const char* sign, int percent) {
    auto label = panel.add(makeLabel(sign + std::to_string(percent) + "%", 70));
    label->setPosition({panel.getWidth() - 0.7f * label->getWidth(), y});
    return label;
}

void addPowerBar(Node& panel, Vec2 rightEnd, int percent) {
    const auto notches = Sprite::create("booster_tacche.png");
    const float width = notches->getWidth();
    const Vec2 middle = rightEnd - Vec2{width / 2, 0};

    const auto shape = Sprite::create("booster_bar.png");
    const auto bar = panel.add(at(middle, ClippingNode::create(shape)));
    bar->setAlphaThreshold(0.01f);
    bar->add(at({width * (percent - 100) / 100, 0}, makeFill({width, shape->getHeight()}, kLightTeal)));
    panel.add(at(middle, notches));
}

void fillPanel(Node& panel, int level) {
    const auto stat = [&table = StatsManager::getInstance(), level](const char* field) {
        return table.getLocalField<int>(level, field);
    };
    const auto title = panel.add(makeLabel("LEVEL " + std::to_string(level), 80, kDarkTeal));
    title->setPosition({panel.getWidth() / 2, panel.getHeight() - 0.45f * title->getHeight()});

    const float speedY = addRow(panel, 0.65f, "icon_speed.png", "ROVER SPEED");
    const float cooldownY = addRow(panel, 0.4f, "icon_cooldown.png", "COOLDOWN TIME");
    const float powerY = addRow(panel, 0.15f, "icon_booster.png", "BOOST POWER");
    const auto speed = addPercentage(panel, speedY, "+", stat("speed_stat"));
    addPercentage(panel, cooldownY, "-", stat("cooldown_stat"));
    addPowerBar(panel, {speed->getBoundingBox().maxX(), powerY}, stat("booster_stat"));
}

}  // namespace

bool StatsUI::init() {
    setName("STATS");
    dim_ = add(at(visibleCenter(), makeFill(visibleSize(), kBlack, 0)));
    panel_ = add(at(visibleCenter(), Sprite::create("panel_level.png")));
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
