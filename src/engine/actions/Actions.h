#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class Ease { Linear, SineIn, SineOut, SineInOut };

// Moves add up: they keep what other code does to the position meanwhile. Undisturbed, every action
// ends exactly on its value.
ActionPtr moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
ActionPtr moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
ActionPtr scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr delay(float seconds);

/// The node is alive and in the scene when the function is called, so it may capture the node's `this`.
ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr repeatForever(ActionPtr action);
ActionPtr sequence(std::vector<ActionPtr> actions);
/// Starts all at once and ends with the last.
ActionPtr together(std::vector<ActionPtr> actions);

template <class... Actions>
std::vector<ActionPtr> actionList(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
ActionPtr together(ActionPtr first, Rest... rest) {
    return together(actionList(std::move(first), std::move(rest)...));
}

/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> function);

/// The same action, which `Node::stopActionsByTag` can then stop on its own.
ActionPtr tagged(int tag, ActionPtr action);

}  // namespace engine
