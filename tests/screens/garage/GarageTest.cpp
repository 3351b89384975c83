/*
 * Turns the pages of the garage by swipes, arrow taps and cancelled touches and checks which rover
 * is shown and which buttons are live. There is a page for each rover and one more for adding a
 * rover, up to five pages in all.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Label.h"
#include "engine/input/InputDispatcher.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;

// Centred on x 640, so 400 goes from 440 to 840. A negative distance moves left, to the next page.
void swipe(GameDriver& game, float distance) {
    game.drag({{640 - distance / 2, 560}, {640 + distance / 2, 560}});
    game.run(1);
}

/// Counted from the left, from 1.
int litDot() {
    // Counts the nodes as wide as the lit dot up to and including it. This needs all dots to share
    // one width that nothing else on the screen has, and a lit dot to be there.
    const float lit = middleOf(*findOnScreen("selection_page_on.png")).x;
    const float width = findOnScreen("selection_page_on.png")->getWidth();
    const auto before = [&](Node& node) { return node.getWidth() == width && middleOf(node).x <= lit; };
    return static_cast<int>(nodesOnScreen(before).size());
}

TEST(Garage, SwipesAndArrowsTurnThePagesWithinTheirBounds) {
    GameDriver game(veteranGame(2));
    ASSERT_TRUE(game.enterGarage());
    swipe(game, 400);
    // Just too short to turn the page, while the 330 below is enough.
    swipe(game, -310);
    EXPECT_TRUE(showsText("Rover 1"));

    swipe(game, -330);
    EXPECT_TRUE(showsText("Rover 2"));
    EXPECT_EQ(litDot(), 2);

    // The first tap reaches the page for a new rover. The second must change nothing, as that page
    // is the last.
    for (int taps = 0; taps < 2; ++taps) {
        game.tap({1280 - findOnScreen("icon_arrow.png")->getWidth(), 360});
        game.run(0.5f);
        EXPECT_EQ(litDot(), 3);
        EXPECT_NEAR(middleOf(*findLiveButton("button_plus.png")).x, 640, 0.01f);
        EXPECT_FALSE(findLiveButton("button_single.png"));
        EXPECT_FALSE(findLiveButton("button_trash.png"));
    }
    swipe(game, 400);
    EXPECT_TRUE(findLiveButton("button_single.png"));
}

TEST(Garage, FiveRoversLeaveNoPageToAddAnother) {
    GameDriver game(veteranGame(5));
    ASSERT_TRUE(game.enterGarage());
    // One swipe more than there are pages.
    for (int i = 0; i < 6; ++i) swipe(game, -400);
    EXPECT_TRUE(showsText("Rover 5"));
    EXPECT_EQ(litDot(), 5);
}

// The editor's rover is saved at the selected page, so a change of page would overwrite another rover.
TEST(Garage, ThePageIsFixedOnceItsRoverHasBeenTaken) {
    GameDriver game(veteranGame(5));
    ASSERT_TRUE(game.enterGarage());
    ASSERT_TRUE(game.tapButton("button_edit.png"));
    // Made once the editor has been asked for, when the page may no longer turn.
    game.drag({{1270, 700}, {300, 700}});
    ASSERT_TRUE(game.tapButton("button_back.png"));
    EXPECT_EQ(game.save().getTarvels().at(1).value_or(RoverRecord{}).name, "Rover 2");
}

TEST(Garage, ALongNameStaysOnItsPage) {
    GameDriver game(veteranGame(0));
    const std::string name(200, 'W');
    game.save().addRover(Oval{}.record(name));
    ASSERT_TRUE(game.enterGarage());
    const auto labels = nodesOnScreen([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label && label->getString() == name;
    });
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_LT(labels[0]->getBoundingBox().size.width, visibleSize().width);
}

TEST(Garage, ACancelledSwipeSpringsBack) {
    GameDriver game(veteranGame(2));
    ASSERT_TRUE(game.enterGarage());
    InputDispatcher& input = game.director.input();
    input.touchBegan({1000, 400});
    // Far longer than a swipe needs, so only the cancelling can bring the page back.
    input.touchMoved({100, 400});
    input.cancelTouches();
    game.run(1);
    EXPECT_TRUE(showsText("Rover 1"));
    EXPECT_TRUE(game.startRace());
}

}  // namespace
}  // namespace marevane::test
