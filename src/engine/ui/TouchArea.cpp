/*
 * Reports the stages of a touch on a box through one callback, and builds on that a button with a
 * picture. The listener set in `init` claims touches that begin inside, and `report` passes on
 * what follows, wherever the touch moves.
 */
#include "engine/ui/TouchArea.h"

#include "engine/graphics/Sprite.h"

namespace engine {

Ref<TouchArea> TouchArea::create(Size size, TouchEventCallback callback) {
    return make<TouchArea>(size, std::move(callback));
}

TouchArea::TouchArea(Size size, TouchEventCallback callback) : callback_(std::move(callback)) {
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
}

bool TouchArea::init() {
    setTouchListener({
        .onBegan =
            [this](const Touch& touch) {
                if (!touchEnabled_ || !containsWorldPoint(touch.location)) return false;
                report(TouchEventType::Began);
                return true;
            },
        .onMoved = [this](const Touch&) { report(TouchEventType::Moved); },
        .onEnded =
            [this](const Touch& touch) {
                report(containsWorldPoint(touch.location) ? TouchEventType::Ended
                                                          : TouchEventType::Cancelled);
            },
        .onCancelled = [this](const Touch&) { report(TouchEventType::Cancelled); },
    });
    return true;
}

void TouchArea::report(TouchEventType type) {
    // Checked for every event, so switching the area off in the middle of a touch silences the
    // rest of it, including its end or cancel.
    if (touchEnabled_ && callback_) callback_(this, type);
}

Ref<Button> Button::create(const std::string& picture, TouchEventCallback callback) {
    // The sprite comes first because its size becomes the button's touch box.
    const auto sprite = Sprite::create(picture);
    sprite->setAnchorPoint({});
    auto button = make<Button>(sprite->getContentSize(), std::move(callback));
    // The order of -1 puts the picture behind children added at the default order.
    button->picture_ = button->add(sprite, -1);
    button->setCascadeOpacity(true);
    return button;
}

void Button::setColor(Color color) {
    TouchArea::setColor(color);
    // There is no picture until `create` has added it, nor after the sprite is gone.
    if (picture_) picture_->setColor(color);
}

}  // namespace engine
