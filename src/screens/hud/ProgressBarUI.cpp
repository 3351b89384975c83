#include "screens/hud/ProgressBarUI.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/Look.h"
#include "race/control/GameManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kFullCircle = "circle_full.png";
constexpr const char* kEmptyCircle = "circle_empty.png";
constexpr float kBarThickness = 2.5f;
constexpr float kLabelSize = 25;

constexpr int kStripZ = 1;  ///< Circles and bars.
constexpr int kLabelZ = 2;
constexpr int kPointerZ = 3;
/// Of circles filled or emptied during the race, inside the clipping strip.
constexpr int kSwappedZ = 1;
constexpr float kClipThreshold = 0.1f;

/// A jump of the percentage by more than this is a step into another zone.
constexpr float kWrapPercent = 90;
constexpr float kMoveSeconds = 0.5f;
constexpr float kFillDelay = 0.6f;

constexpr float kSummaryDelay = 1;
constexpr float kSummaryScale = 0.75f;
/// Each zone's share of the summary. The last zone has no end.
constexpr std::array kSummaryShares{0.05f, 0.2f, 0.3f, 0.45f, 0.0f};
constexpr Vec2 kSummaryPointerScale{0.25f, 0.5f};

ActionPtr moveToX(const Node& node, float x) {
    return moveTo(kMoveSeconds, {x, node.getPositionY()});
}

}  // namespace

ProgressBarUI::ProgressBarUI() : race_(GameManager::getInstance()), span_(1.25f * visibleCenter().x) {}

bool ProgressBarUI::init() {
    setName("PROGRESS_BAR");
    for (int zone = 1; zone <= kZones; ++zone) addZone(zone);
    zones_.back().bar->setVisible(false);

    pointer_ = add(Sprite::create("icon_pointer.png"), kPointerZ);
    pointer_->setScaleX(0.5f);
    pointer_->setPosition({-span_ / 2, pointer_->getHeight() / 2});
    addClipping();
    scheduleUpdate();
    return true;
}

void ProgressBarUI::update(float /*seconds*/) {
    if (race_.state != ScreenState::Racing || hasRunningActions() || finished_) {
        awaitResults();
    } else {
        followRace();
    }
}

void ProgressBarUI::reset() {
    count_ = 1;
    percent_ = 0;
    finished_ = false;
    for (const auto& [circle, label, bar] : zones_) {
        for (Node* part : {static_cast<Node*>(circle.get()), label.get(), bar.get()}) {
            part->setPositionX(2 * part->getPositionX());
        }
        circle->setScale(1);
        label->setScale(1);
        bar->setScaleX(2 * getScaleX());
    }
}

void ProgressBarUI::addZone(int zone) {
    auto& [circle, label, bar] = zones_[zone - 1];
    const bool first = zone == 1;
    circle = add(Sprite::create(first ? kFullCircle : kEmptyCircle), kStripZ);
    bar = add(makeFill({span_, kBarThickness}), kStripZ);
    label = add(makeLabel("x" + std::to_string(zone), kLabelSize, first ? kDarkTeal : kWhite), kLabelZ);

    const float pitch = span_ + circle->getWidth();
    bar->setPositionX((zone - 1) * pitch);
    circle->setPositionX(bar->getPositionX() - pitch / 2);
    label->setPosition(circle->getPosition());
}

/// Shows only the stretch between the two circles in view, where circles filled or emptied during the race
/// go. The rest of the strip is not clipped, so that its line runs to the screen's edges.
void ProgressBarUI::addClipping() {
    const Size circle = zones_.front().circle->getContentSize();
    clipping_ =
        add(ClippingNode::create(makeFill({1.5f * visibleCenter().x + 2 * circle.width, circle.height})));
    clipping_->setAlphaThreshold(kClipThreshold);
}

void ProgressBarUI::followRace() {
    const float percent = race_.getCheckPos();
    const int zone = race_.getCheck();
    if (zone == kZones) {
        finish();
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

/// The last zone fills in place, with no scroll, and the pointer stays where it was.
void ProgressBarUI::finish() {
    count_ = kZones;
    finished_ = true;
    fill(kZones, true);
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
    run(after(kFillDelay, [this, crossed, direction] { fill(crossed, direction > 0); }));
}

void ProgressBarUI::fill(int zone, bool full) {
    auto& [circle, label, bar] = zones_[zone - 1];
    label->setColor(full ? kDarkTeal : kWhite);
    auto swapped = Sprite::create(full ? kFullCircle : kEmptyCircle);
    swapped->setPosition(circle->getPosition());
    circle->removeFromParent();
    circle = clipping_->add(std::move(swapped), kSwappedZ);
}

/// The first circle keeps its full size until a summary has shrunk it, so the summary runs once.
void ProgressBarUI::awaitResults() {
    if (race_.state != ScreenState::GameOver || hasRunningActions() ||
        zones_.front().circle->getScale() != 1) {
        return;
    }
    // The summary's moves take their first step a frame later: waiting for them keeps the next step from
    // finding the first circle still at full size.
    run(sequence(delay(kSummaryDelay), call([this] { summarise(); }), delay(kMoveSeconds)));
}

float ProgressBarUI::stretchesBefore(int zone) const {
    float sum = 0;
    for (int before = 1; before < zone; ++before) sum += kSummaryShares[before - 1] * span_;
    return sum;
}

void ProgressBarUI::summarise() {
    const float left = -(span_ + kZones * kSummaryScale * zones_.front().circle->getWidth()) / 2;
    for (int zone = 1; zone <= kZones; ++zone) {
        const auto& [circle, label, bar] = zones_[zone - 1];
        const float diameter = kSummaryScale * circle->getWidth();
        const float x = left + stretchesBefore(zone) + (zone - 0.5f) * diameter;
        circle->run(together(moveToX(*circle, x), scaleTo(kMoveSeconds, kSummaryScale)));
        label->run(together(moveToX(*label, x), scaleTo(kMoveSeconds, kSummaryScale)));

        // The last zone has no stretch: its hidden bar takes the one before, at the summary's left end.
        const bool last = zone == kZones;
        const float stretch = kSummaryShares[last ? zone - 2 : zone - 1] * span_;
        const float barX = left + zone * diameter + (last ? 0 : stretchesBefore(zone) + stretch / 2);
        bar->run(together(moveToX(*bar, barX), scaleTo(kMoveSeconds, Vec2{stretch, bar->getScaleY()})));
    }

    const float stretch = kSummaryShares[count_ - 1] * span_;
    const Vec2 reached{left + stretchesBefore(count_) + stretch * percent_ / 100 +
                           kSummaryScale * zones_.front().circle->getWidth() * count_,
                       pointer_->getPositionY() - 0.125f * pointer_->getHeight()};
    pointer_->run(together(moveTo(kMoveSeconds, reached), scaleTo(kMoveSeconds, kSummaryPointerScale)));
}

}  // namespace marevane
