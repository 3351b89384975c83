#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// One finger. Locations are in scene coordinates.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// Any member may be empty. Listeners are asked front to back, and hidden nodes are passed over.
struct TouchListener {
    /// True claims the touch: nobody behind hears of it, and its other events come here alone.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// The mouse wheel, in notches, positive away from the user. True keeps it from those behind.
    std::function<bool(Vec2 location, float notches)> onScrolled;
};

enum class Key { Other = 0, Escape = 6, Backspace = 7, Enter = 10 };

/// Told of key releases, front to back. True keeps the key from those behind.
using KeyListener = std::function<bool(Key)>;

}  // namespace engine
