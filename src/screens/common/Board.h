#pragma once

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/scene/Node.h"

namespace marevane {

/// A node that covers the screen, for content that needs `minHeight`. On a lower screen it is scaled down as
/// a whole and its content box grows to match, so lay the content out in that box.
inline engine::Ref<engine::Node> makeBoard(float minHeight) {
    const auto [width, height] = engine::visibleSize();
    const float scale = std::min(height / minHeight, 1.0f);
    auto board = engine::Node::create();
    board->setScale(scale);
    board->setContentSize({width / scale, height / scale});
    return board;
}

}  // namespace marevane
