#include "support/SceneSearch.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"

namespace marevane::test {

using namespace engine;

namespace {

void collect(Node& node, const std::function<bool(Node&)>& matches, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    if (matches(node) && Rect{{0, 0}, visibleSize()}.contains(middleOf(node))) found.push_back(&node);
    for (const auto& child : node.getChildren()) collect(*child, matches, found);
}

bool isCalled(const Node& node, std::string_view nameOrPicture) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return node.getName() == nameOrPicture || (sprite && sprite->getPictureName() == nameOrPicture);
}

}  // namespace

Vec2 middleOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

std::vector<Node*> nodesOnScreen(const std::function<bool(Node&)>& matches) {
    std::vector<Node*> found;
    collect(*Director::getInstance().getRunningScene(), matches, found);
    return found;
}

Node* findOnScreen(std::string_view nameOrPicture) {
    const auto found = nodesOnScreen([&](const Node& node) { return isCalled(node, nameOrPicture); });
    return found.empty() ? nullptr : found.back();
}

std::vector<MenuItem*> liveButtons() {
    std::vector<MenuItem*> buttons;
    for (Node* node : nodesOnScreen([](Node& candidate) { return dynamic_cast<MenuItem*>(&candidate); })) {
        if (auto* item = static_cast<MenuItem*>(node); item->isEnabled()) buttons.push_back(item);
    }
    return buttons;
}

MenuItem* findLiveButton(std::string_view nameOrPicture) {
    const auto called = [&](const auto& node) { return isCalled(*node, nameOrPicture); };
    for (MenuItem* button : liveButtons()) {
        if (called(button) || std::ranges::any_of(button->getChildren(), called)) return button;
    }
    return nullptr;
}

std::vector<std::string> textsOnScreen() {
    std::vector<std::string> texts;
    for (Node* node : nodesOnScreen([](Node& candidate) { return dynamic_cast<Label*>(&candidate); })) {
        texts.push_back(static_cast<Label*>(node)->getString());
    }
    return texts;
}

bool showsText(std::string_view text) {
    return std::ranges::count(textsOnScreen(), text) > 0;
}

}  // namespace marevane::test
