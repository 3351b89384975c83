/*
 * Walks the tree of the running scene depth first and gathers the nodes that a predicate accepts.
 * The searches by type, name, picture and text are all filters over that one walk. A parent is
 * found before its children and siblings in child order, so a search that takes the last hit and
 * one that takes the first can give different nodes. The results are plain pointers into the tree
 * and hold only while the nodes live.
 */
#include "support/SceneSearch.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"

namespace marevane::test {

using namespace engine;

namespace {

void collect(Node& node, const std::function<bool(Node&)>& matches, std::vector<Node*>& found) {
    // An invisible node ends the walk for everything below it. One whose middle is off screen is
    // merely left out itself: its children are still searched.
    if (!node.isVisible()) return;
    if (matches(node) && Rect{{0, 0}, visibleSize()}.contains(middleOf(node))) found.push_back(&node);
    for (const auto& child : node.getChildren()) collect(*child, matches, found);
}

bool isCalled(const Node& node, std::string_view nameOrPicture) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return node.getName() == nameOrPicture || (sprite && sprite->getPictureName() == nameOrPicture);
}

template <class T>
std::vector<T*> allOnScreen() {
    std::vector<T*> found;
    // The predicate lets through only nodes whose dynamic_cast to T succeeds, which makes the
    // static_cast below valid.
    for (Node* node : nodesOnScreen([](Node& candidate) { return dynamic_cast<T*>(&candidate); })) {
        found.push_back(static_cast<T*>(node));
    }
    return found;
}

}  // namespace

Vec2 middleOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

int countNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.getChildren()) count += countNodes(*child);
    return count;
}

std::vector<Node*> nodesOnScreen(const std::function<bool(Node&)>& matches) {
    std::vector<Node*> found;
    collect(*Director::getInstance().getRunningScene(), matches, found);
    return found;
}

Node* findOnScreen(std::string_view nameOrPicture) {
    const auto found = nodesOnScreen([&](const Node& node) { return isCalled(node, nameOrPicture); });
    // The last hit is the latest in the walk, so a child wins over its parent and a later sibling
    // over an earlier one.
    return found.empty() ? nullptr : found.back();
}

std::vector<MenuItem*> liveButtons() {
    auto buttons = allOnScreen<MenuItem>();
    std::erase_if(buttons, [](const MenuItem* button) { return !button->isEnabled(); });
    return buttons;
}

MenuItem* findLiveButton(std::string_view nameOrPicture) {
    const auto called = [&](const auto& node) { return isCalled(*node, nameOrPicture); };
    for (MenuItem* button : liveButtons()) {
        // Looks at the button and its direct children, no deeper. The children are not tested for
        // being visible or on screen; only the button has passed that test.
        if (called(button) || std::ranges::any_of(button->getChildren(), called)) return button;
    }
    return nullptr;
}

std::vector<Label*> findLabels(std::string_view text) {
    auto labels = allOnScreen<Label>();
    std::erase_if(labels, [text](const Label* label) { return label->getString() != text; });
    return labels;
}

Label* findLabel(std::string_view text) {
    const auto labels = findLabels(text);
    return labels.empty() ? nullptr : labels.front();
}

std::vector<std::string> textsOnScreen() {
    std::vector<std::string> texts;
    for (const Label* label : allOnScreen<Label>()) texts.push_back(label->getString());
    return texts;
}

bool showsText(std::string_view text) {
    return findLabel(text) != nullptr;
}

}  // namespace marevane::test
