#pragma once

#include "engine/app/Director.h"

namespace marevane {

/// From a corner of the screen to the centre of the small button that stands in it.
constexpr engine::Vec2 kCornerInset{57, 63.75f};
/// From a top corner to the outer edge and the middle of the wide button that stands in it.
constexpr engine::Vec2 kWideCornerInset{19, 53.75f};

inline engine::Vec2 topLeft() {
    return {kCornerInset.x, engine::visibleSize().height - kCornerInset.y};
}

inline engine::Vec2 bottomLeft() {
    return kCornerInset;
}

inline engine::Vec2 bottomRight() {
    return {engine::visibleSize().width - kCornerInset.x, kCornerInset.y};
}

/// Where the coin counter, which is anchored at its right edge, stands.
inline engine::Vec2 coinCounterPosition() {
    const auto [width, height] = engine::visibleSize();
    return {width - kWideCornerInset.x, height - kWideCornerInset.y};
}

/// One screen height, upward.
inline engine::Vec2 screenUp() {
    return {0, engine::visibleSize().height};
}

/// One screen width, to the right.
inline engine::Vec2 screenRight() {
    return {engine::visibleSize().width, 0};
}

}  // namespace marevane
