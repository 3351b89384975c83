/*
 * Handles one drag of a wheel, from grab() through move() to drop() or cancel(). The grab settles
 * the job, which the later calls follow: adding the spare wheel, moving a fitted one or resizing
 * it. Changes go straight to the rover's gears, and the board's count and power are refreshed when
 * a gear is added or removed.
 */
#include "screens/editor/WheelTool.h"

#include <algorithm>

#include "framework/data/RoverRecord.h"
#include "framework/services/AudioManager.h"
#include "screens/editor/DrawingBoard.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kGrowthPerPoint = 0.01f;

}  // namespace

bool WheelTool::grab(Vec2 point) {
    Node& spare = board_.spareWheel();
    // The count is checked as well, since hiding the spare wheel does not take away its box.
    if (spare.getBoundingBox().contains(point) && wheelCount() < RoverRecord::kMaxGears) {
        job_ = Job::Add;
        spare.setPosition(point);
        return true;
    }
    for (index_ = 0; index_ < wheelCount(); ++index_) {
        const Gear& wheel = selected();
        if (!wheel.getBoundingBox().contains(point)) continue;
        savedPosition_ = wheel.getPosition();
        lastDistance_ = (point - savedPosition_).length();
        // With a spare wheel 80 wide and a size of 1.5, touches less than 30 from the centre move
        // the wheel, and those further out resize it.
        const float hubRadius = 0.25f * spare.getWidth() * wheel.size();
        job_ = lastDistance_ >= hubRadius ? Job::Resize : Job::Move;
        return true;
    }
    return false;
}

void WheelTool::move(const Touch& touch) {
    if (job_ == Job::Add) {
        board_.spareWheel().translate(touch.delta());
    } else if (job_ == Job::Move) {
        selected().translate(touch.delta());
    } else {
        const float distance = (touch.location - savedPosition_).length();
        const float growth = touch.delta().length() * kGrowthPerPoint;
        // The finger's travel sets the amount and its distance from the centre the sign: 10 points
        // straight outwards add 0.1.
        selected().resize(distance < lastDistance_ ? -growth : growth);
        lastDistance_ = distance;
    }
}

void WheelTool::drop(Vec2 point) {
    if (job_ == Job::Add) {
        // Tested before the spare wheel goes home, while it is still under the finger.
        const bool fits = touchesOutline(board_.spareWheel());
        board_.returnSpareWheel();
        if (!fits) return;
        rover_.addGear(point, Gear::kMinSize);
        playSound("fx_wheel_in.wav", 0.5f);
        showWheelCount();
    } else if (job_ == Job::Move && !touchesOutline(selected())) {
        // Let go inside the area but off the outline, the wheel returns to where it was; outside
        // the area it is removed.
        if (board_.area().contains(selected().getPosition())) return cancel();
        rover_.removeGear(index_);
        playSound("fx_wheel_out.wav", 1);
        showWheelCount();
    }
}

void WheelTool::cancel() {
    job_ == Job::Add ? board_.returnSpareWheel() : selected().setPosition(savedPosition_);
}

bool WheelTool::touchesOutline(const Node& wheel) const {
    const Rect box = wheel.getBoundingBox();
    // Corners and box are compared directly, so rover and board must share an origin.
    const auto& corners = rover_.positionsDraw;
    return std::any_of(corners.begin(), corners.end(), [&](Vec2 corner) { return box.contains(corner); });
}

void WheelTool::showWheelCount() {
    board_.showWheelsUsed(wheelCount());
    board_.movePowerTo(powerLeft(wheelCount()));
}

}  // namespace marevane
