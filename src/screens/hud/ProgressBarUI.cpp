#include "screens/hud/ProgressBarUI.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/graphics/ClippingNode.h"
#include "framework/Look.h"
#include "race/control/GameManager.h"
#include "screens/common/Buttons.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kFullCircle = "circle_full.png";
constexpr const char* kEmptyCircle = "circle_empty.png";
constexpr float kBarThickness = 2.5f;

/// A jump of the percentage by more than this is a step into another zone.
constexpr float kWrapPercent = 90;
constexpr float kMoveSeconds = 0.5f;
constexpr float kFillDelay = 0.6f;

constexpr float kSummaryDelay = 1;
constexpr float kSummaryScale = 0.75f;
/// Each zone's share of the summary. The last zone has no end.
constexpr std::array kSummaryShares{0.05f, 0.2f, 0.3f, 0.45f, 0.0f};

ActionPtr moveToX(const Node& node, float x) {
    return moveTo(kMoveSeconds, {x, node.getPositionY()});
}

}  // namespace

ProgressBarUI::ProgressBarUI() : race_(GameManager::getInstance()), span_(1.25f * visibleCenter().x) {}

bool ProgressBarUI::init() {
    setName("PROGRESS_BAR");
    const auto [diameter, height] = Sprite::create(kFullCircle)->getContentSize();
    const auto strip = add(ClippingNode::create(makeFill({1.5f * visibleCenter().x + 2 * diameter, height})));
    strip->setAlphaThreshold(0.1f);
    for (int zone = 1; zone <= kZones; ++zone) addZone(*strip, zone);
    zones_.back().bar->setVisible(false);

    pointer_ = add(Sprite::create("icon_pointer.png"), 3);
    pointer_->setScaleX(0.5f);
    pointer_->setPosition({-span_ / 2, pointer_->getHeight() / 2});
    scheduleUpdate();
    return true;
}

void ProgressBarUI::update(float /*seconds*/) {
    if (hasRunningActions()) return;
    if (race_.state == ScreenState::Racing && count_ < kZones) {
        followRace();
    } else if (race_.state == ScreenState::GameOver && !summarised_) {
        run(after(kSummaryDelay, [this] { summarise(); }));
    }
}

void ProgressBarUI::reset() {
    count_ = 1;
    percent_ = 0;
    summarised_ = false;
    for (const auto& [circle, label, bar] : zones_) {
        for (Node* part : {static_cast<Node*>(circle.get()), label.get(), bar.get()}) {
            part->setPositionX(2 * part->getPositionX());
        }
        circle->setScale(1);
        label->setScale(1);
        bar->setScaleX(2 * getScaleX());
    }
}

void ProgressBarUI::addZone(Node& strip, int zone) {
    auto& [circle, label, bar] = zones_[zone - 1];
    circle = strip.add(Sprite::create(kEmptyCircle), 1);
    label = strip.add(makeLabel("x" + std::to_string(zone), 25), 2);
    bar = strip.add(makeFill({span_, kBarThickness}), 1);
    showReached(zone, zone == 1);

    const float pitch = span_ + circle->getWidth();
    bar->setPositionX((zone - 1) * pitch);
    circle->setPositionX(bar->getPositionX() - pitch / 2);
    label->setPosition(circle->getPosition());
}

void ProgressBarUI::followRace() {
    const float percent = race_.getCheckPos();
    const int zone = race_.getCheck();
    if (zone == kZones) {
        count_ = kZones;
        showReached(kZones, true);
        return;
    }
    if (percent_ > percent + kWrapPercent && zone > count_) {
        changeZone(1);
    } else if (percent > percent_ + kWrapPercent && zone < count_) {
        changeZone(-1);
    } else {
        pointer_->setPositionX(span_ * (std::max(percent, 0.0f) / 100 - 0.5f));
    }
    percent_ = percent;
}

void ProgressBarUI::changeZone(int direction) {
    const int crossed = std::max(count_, count_ + direction);
    count_ += direction;
    for (const auto& [circle, label, bar] : zones_) {
        const Vec2 offset{-direction * (span_ + circle->getWidth()), 0};
        circle->run(moveBy(kMoveSeconds, offset));
        label->run(moveBy(kMoveSeconds, offset));
        bar->run(moveBy(kMoveSeconds, offset));
    }
    pointer_->run(moveToX(*pointer_, -direction * span_ / 2));
    run(after(kFillDelay, [this, crossed, direction] { showReached(crossed, direction > 0); }));
}

void ProgressBarUI::showReached(int zone, bool reached) {
    zones_[zone - 1].circle->setTexture(reached ? kFullCircle : kEmptyCircle);
    zones_[zone - 1].label->setColor(reached ? kDarkTeal : kWhite);
}

void ProgressBarUI::summarise() {
    summarised_ = true;
    const float diameter = kSummaryScale * zones_.front().circle->getWidth();
    float x = -(span_ + kZones * diameter) / 2;
    for (int zone = 1; zone <= kZones; ++zone) {
        const auto& [circle, label, bar] = zones_[zone - 1];
        showReached(zone, zone <= count_);
        const float stretch = kSummaryShares[zone - 1] * span_;
        circle->run(together(moveToX(*circle, x + diameter / 2), scaleTo(kMoveSeconds, kSummaryScale)));
        label->run(together(moveToX(*label, x + diameter / 2), scaleTo(kMoveSeconds, kSummaryScale)));
        x += diameter;
        bar->run(
            together(moveToX(*bar, x + stretch / 2), scaleTo(kMoveSeconds, Vec2{stretch, kBarThickness})));
        if (zone == count_) {
            const Vec2 reached{x + stretch * percent_ / 100,
                               pointer_->getPositionY() - 0.125f * pointer_->getHeight()};
            pointer_->run(together(moveTo(kMoveSeconds, reached), scaleTo(kMoveSeconds, Vec2{0.25f, 0.5f})));
        }
        x += stretch;
    }
}

}  // namespace marevane
