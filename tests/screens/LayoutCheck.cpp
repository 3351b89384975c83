/*
 * Reports controls and texts of the current screen that reach outside the visible area. Live
 * buttons are checked first, then the lists and labels found under the game's screen flow. Each
 * node's box is converted to world coordinates and compared with the screen, while the contents of
 * lists are left out.
 */
#include "screens/LayoutCheck.h"

#include <gtest/gtest.h>

#include "engine/graphics/Label.h"
#include "engine/ui/TableView.h"
#include "support/GameDriver.h"
#include "support/SceneSearch.h"

namespace marevane::test {
namespace {

using namespace engine;

bool fitsTheScreen(const Node& node) {
    const Rect box = node.getNodeToWorldTransform().bounds({{}, node.getContentSize()});
    // Allows one unit on each side for rounding: a width of 1280 accepts -1 to 1281.
    const Rect screen{{-1, -1}, {visibleSize().width + 2, visibleSize().height + 2}};
    return screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()});
}

bool isOnAScreen(const Node& node) {
    return node.getParent() && (node.getParent() == &GameDriver::flow() || isOnAScreen(*node.getParent()));
}

/// A list cuts its rows to its own box, so that box is what has to fit.
bool isInAList(const Node& node) {
    const Node* parent = node.getParent();
    return parent && (dynamic_cast<const TableView*>(parent) || isInAList(*parent));
}

}  // namespace

void expectNothingCutOff(const std::string& screen) {
    for (const MenuItem* button : liveButtons()) {
        EXPECT_TRUE(fitsTheScreen(*button)) << screen << ": a button at x " << middleOf(*button).x;
    }
    for (const Node* node : nodesOnScreen(isOnAScreen)) {
        if (dynamic_cast<const TableView*>(node)) {
            EXPECT_TRUE(fitsTheScreen(*node)) << screen << ": a list at y " << middleOf(*node).y;
        }
        // Comes after the list check, so a list is still measured itself while its rows are
        // skipped.
        if (isInAList(*node)) continue;
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            EXPECT_TRUE(fitsTheScreen(*label)) << screen << ": " << label->getString();
        }
    }
}

}  // namespace marevane::test
