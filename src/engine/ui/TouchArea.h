#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

using TouchEventCallback = std::function<void(Object* sender, TouchEventType type)>;

/// An unseen box, anchored at its centre, that claims the touches on it and reports each of their
/// events. A release outside it is a cancel.
class TouchArea : public Node {
public:
    static Ref<TouchArea> create(Size size, TouchEventCallback callback);

    TouchArea(Size size, TouchEventCallback callback);
    bool init() override;

    /// While off, the area claims nothing and reports nothing.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

private:
    void report(TouchEventType type);

    TouchEventCallback callback_;
    bool touchEnabled_ = true;
};

/// A touch area that shows a picture of its own size, in the button's colour and opacity.
class Button : public TouchArea {
public:
    static Ref<Button> create(const std::string& picture, TouchEventCallback callback);

    using TouchArea::TouchArea;

    void setColor(Color color) override;

private:
    Weak<Node> picture_;
};

}  // namespace engine
