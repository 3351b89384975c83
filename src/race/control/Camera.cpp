/*
 * Keeps a target in view by moving the world under it. step() clamps the world's position, so
 * nothing moves while the target is inside its box; during the glide that follow() may start, the
 * clamp is off.
 */
#include "race/control/Camera.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kGlideSeconds = 0.5f;
/// The lower-left corner of the target's box, as fractions of the screen's centre, its upper-right one.
constexpr Vec2 kSlack{0.25f, 0.75f};

}  // namespace

void Camera::follow(Node* target, bool animate) {
    if (target_ == target) return;
    target_ = target;
    if (!target || !animate) return;
    world_.stopAllActions();
    world_.run(moveTo(kGlideSeconds, visibleCenter() - target->getPosition()));
}

void Camera::step() {
    if (!target_ || !target_->getParent() || world_.hasRunningActions()) return;
    const Vec2 center = visibleCenter();
    // With a centre x of 400 and the target at 1000, the world stays between -900 and -600, which
    // shows the target at 100 to 400.
    const Vec2 lowest = Vec2{kSlack.x * center.x, kSlack.y * center.y} - target_->getPosition();
    const Vec2 highest = center - target_->getPosition();
    world_.setPosition({std::clamp(world_.getPositionX(), lowest.x, highest.x),
                        std::clamp(world_.getPositionY(), lowest.y, highest.y)});
}

}  // namespace marevane
