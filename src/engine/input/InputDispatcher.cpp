/*
 * Routes touches, wheel, keys and text to nodes. A touch is offered front to back when it begins,
 * and the node that accepts it is remembered by finger in `claims_`, through which later moves,
 * the end or a cancellation reach it alone. Pressed keys and text go to the focused node; a
 * release reaches the key listeners only if it did not belong to editing. Handlers may change the
 * tree, the focus or the claims, so these are updated or copied before a handler runs.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Depends on the children being sorted by z order: those below zero are drawn before their parent,
// the rest after it. A hidden node takes its whole subtree out.
void collectInDrawOrder(Node& node, std::vector<Ref<Node>>& nodes) {
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectInDrawOrder(**child, nodes);
    nodes.push_back(retain(&node));
    for (; child != children.end(); ++child) collectInDrawOrder(**child, nodes);
}

/// Asks the nodes front to back and returns the first that says yes. The list is made beforehand,
/// since whoever is asked may change the tree.
template <class Ask>
Ref<Node> firstToAccept(Ask ask) {
    const Director& director = Director::getInstance();
    std::vector<Ref<Node>> nodes;
    if (Scene* scene = director.getRunningScene()) collectInDrawOrder(*scene, nodes);
    // Last in the list, so the overlay is asked before the scene.
    collectInDrawOrder(director.overlay(), nodes);

    // Somebody asked earlier may have removed this node, so whether it runs is checked just before
    // its turn.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [&](const Ref<Node>& node) { return node->isRunning() && ask(*node); });
    return found == nodes.rend() ? nullptr : *found;
}

}  // namespace

void InputDispatcher::touchBegan(Vec2 location, int finger) {
    // A release that never came.
    if (const auto lost = claims_.extract(finger)) deliver(lost.mapped(), &TouchListener::onCancelled);
    if (const auto* focus = getFocus(); focus && !focus->containsWorldPoint(location)) setFocus(nullptr);

    const Touch touch{location, location, location};
    const Ref<Node> claimant = firstToAccept([&](const Node& node) {
        const auto listener = node.touchListener_;
        return listener && listener->onBegan && listener->onBegan(touch);
    });
    if (claimant) claims_[finger] = {claimant, touch};
}

void InputDispatcher::touchMoved(Vec2 location, int finger) {
    const auto found = claims_.find(finger);
    if (found == claims_.end()) return;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    // A copy, because the handler may cancel the touches and so destroy the stored claim.
    deliver(Claim(found->second), &TouchListener::onMoved);
}

void InputDispatcher::touchEnded(Vec2 location, int finger) {
    // Taken out first, so that a new touch of this finger begun by the handler keeps its claim.
    const auto ended = claims_.extract(finger);
    if (!ended) return;
    Touch& touch = ended.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    deliver(ended.mapped(), &TouchListener::onEnded);
}

void InputDispatcher::cancelTouches() {
    for (const auto& [finger, claim] : std::exchange(claims_, {}))
        deliver(claim, &TouchListener::onCancelled);
}

void InputDispatcher::scrolled(Vec2 location, float notches) {
    firstToAccept([&](const Node& node) {
        const auto listener = node.touchListener_;
        return listener && listener->onScrolled && listener->onScrolled(location, notches);
    });
}

void InputDispatcher::keyPressed(Key key) {
    const Ref<TextInputNode> focus = retain(getFocus());
    if (!focus) return;
    // Noted before the focus goes: the release of Escape comes when nobody is editing any more,
    // and would otherwise reach the key listeners.
    editingKeys_.insert(key);
    if (key == Key::Backspace) focus->deleteBackward();
    if (key == Key::Escape || key == Key::Enter) setFocus(nullptr);
    // With the focus cleared beforehand, `submit` may set it again and the new focus lasts.
    if (key == Key::Enter) focus->submit();
    if (key == Key::Escape) focus->escape();
}

void InputDispatcher::keyReleased(Key key) {
    if (editingKeys_.erase(key) > 0 || getFocus()) return;
    firstToAccept([&](const Node& node) {
        const auto listener = node.keyListener_;
        return listener && *listener && (*listener)(key);
    });
}

void InputDispatcher::textTyped(std::string_view utf8) {
    if (const Ref<TextInputNode> focus = retain(getFocus())) focus->insertText(utf8);
}

void InputDispatcher::setFocus(TextInputNode* node) {
    const Ref<TextInputNode> previous = retain(getFocus());
    // Set before the notices, so that `focusChanged` no longer finds the old node through
    // `getFocus`.
    focus_ = node;
    if (previous.get() == node) return;
    if (previous) previous->focusChanged(false);
    if (node) node->focusChanged(true);
}

TextInputNode* InputDispatcher::getFocus() const {
    // A node that is not running counts as unfocused, though `focus_` may still point to it.
    return focus_ && focus_->isRunning() ? focus_.get() : nullptr;
}

void InputDispatcher::deliver(const Claim& claim, TouchHandler handler) {
    const Ref<Node> node = claim.node.lock();
    if (!node || !node->isRunning()) return;
    const auto listener = node->touchListener_;
    if (const auto& function = (*listener).*handler) function(claim.touch);
}

}  // namespace engine
