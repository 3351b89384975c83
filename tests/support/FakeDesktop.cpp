#include "support/FakeDesktop.h"

#include "desktop/services/PhoneServices.h"
#include "engine/graphics/Label.h"

namespace marevane::test {

using namespace engine;

namespace {

void collect(const Node& node, std::vector<const Node*>& nodes) {
    nodes.push_back(&node);
    for (const auto& child : node.getChildren()) collect(*child, nodes);
}

/// The front-most dialog, then everything in it.
std::vector<const Node*> dialogNodes() {
    std::vector<const Node*> nodes;
    const auto& dialogs = Director::getInstance().overlay().getChildren();
    if (!dialogs.empty()) collect(*dialogs.back(), nodes);
    return nodes;
}

}  // namespace

std::shared_ptr<FakeDesktop> FakeDesktop::install(JavaMethodTable& java) {
    auto system = std::make_shared<FakeDesktop>();
    desktop::definePhoneServices(java, system);
    return system;
}

bool FakeDesktop::copyToClipboard(const std::string& text) {
    clipboard = text;
    return true;
}

bool FakeDesktop::openInBrowser(const std::string& address) {
    if (hasBrowser) openedLinks.push_back(address);
    return hasBrowser;
}

std::string openDialog() {
    const auto nodes = dialogNodes();
    return nodes.empty() ? "" : nodes.front()->getName();
}

std::string dialogText() {
    std::string text;
    for (const Node* node : dialogNodes()) {
        if (const auto* label = dynamic_cast<const Label*>(node)) text += label->getString() + '\n';
    }
    return text;
}

bool tapDialogButton(TestEngine& engine, std::string_view name) {
    for (const Node* node : dialogNodes()) {
        if (node->getName() != name) continue;
        engine.tap(node->convertToWorldSpace(node->getContentSize().center()));
        engine.step();
        return true;
    }
    return false;
}

}  // namespace marevane::test
