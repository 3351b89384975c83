/*
 * Tests the drawing of a rover at two depths: Stroke alone, with exact points, and the editor
 * screen, with touches as a player makes them. A stroke is begun, extended, closed and snapped to
 * corners; on the screen an accepted outline becomes a rover that can then take wheels. The
 * fixture opens the editor anew for each of its tests, and tests of wheels build a rover first,
 * because the wheels belong to it.
 */
#include <gtest/gtest.h>

#include "engine/input/InputDispatcher.h"
#include "screens/common/Layout.h"
#include "screens/editor/CreationManager.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;

// The drawn outline snaps to steps of 10 and the body to steps of 25: (163, 212.5) gives (160,
// 210) and (175, 200), the tie at 212.5 going down. The point (140, 200) is dropped as too near
// the first corner. The last one stays below the size given, at (1270, 710) and (1275, 700).
TEST(Stroke, SnapsWellSpacedCornersToTheGridsAndBreaksTiesDownward) {
    Stroke stroke;
    stroke.begin({105, 205});
    for (const Vec2 point : {Vec2{140, 200}, {163, 212.5f}, {1279, 719}}) stroke.append(point);
    const Outlines outlines = stroke.snap({1280, 720}).value_or(Outlines{});
    EXPECT_EQ(outlines.draw, (std::vector<Vec2>{{100, 200}, {160, 210}, {1270, 710}}));
    EXPECT_EQ(outlines.body, (std::vector<Vec2>{{100, 200}, {175, 200}, {1275, 700}}));

    // This point snaps onto the first corner, so the stroke has no valid outline left.
    stroke.append({102, 198});
    EXPECT_FALSE(stroke.snap({1280, 720}));
}

// From (12, 14) back to (10, 10) the longer way is 4 in y, so the gap is cut into four steps of 1
// in y and 0.5 in x. The start itself is not added again.
TEST(Stroke, ClosesAlongTheLongerAxisShortOfItsStart) {
    Stroke stroke;
    stroke.begin({10, 10});
    ASSERT_TRUE(stroke.close({12, 14}, {}));
    EXPECT_EQ(stroke.points(), (std::vector<Vec2>{{10, 10}, {12, 14}, {11.5f, 13}, {11, 12}, {10.5f, 11}}));
}

TEST(Stroke, StopsGrowingWhenItIsFull) {
    Stroke stroke;
    stroke.begin({0, 0});
    // More points than the stroke can hold. Closing then still reports success, though there is no
    // room for the points of the closing line.
    for (int i = 0; i < 12000; ++i) stroke.append({1, 1});
    EXPECT_TRUE(stroke.close({500, 1}, {{900, 900}, {1, 1}}));
    EXPECT_EQ(stroke.points().size(), Stroke::kMaxPoints);
}

class Editor : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can take the open
    // editor for granted.
    void SetUp() override {
        ASSERT_TRUE(game.enterGarage());
        ASSERT_TRUE(game.tapButton("button_plus.png"));
        ASSERT_TRUE(game.waitFor(ScreenState::NewRover));
    }

    // Valid only while a rover exists: after an accepted outline and until the trash is tapped.
    Rover& rover() const { return *game.flow().editor->rover; }
    int errors() const { return game.audio->timesPlayed("fx_rover_wrong.wav"); }

    GameDriver game{veteranGame(0)};
    // Refers into `game`, which therefore has to be declared before it.
    InputDispatcher& input = game.director.input();
};

TEST_F(Editor, JudgesOutlinesAsHandsDrawThem) {
    const Vec2 engine = game.ovalAroundEngine().center;
    // Takes its list by value and shifts it, so the corners in the table can be written relative
    // to the engine.
    const auto around = [&](std::vector<Vec2> offsets) {
        for (Vec2& offset : offsets) offset += engine;
        return offsets;
    };
    // The closing line decides several cases. After half a turn it runs straight through the
    // engine and the outline is refused; after 0.7 of a turn it passes beside it and is accepted.
    const struct {
        const char* what;
        std::vector<Vec2> path;
        bool accepted;
    } cases[] = {
        {"neat", Oval{.center = engine}.path(), true},
        {"clockwise", Oval{.center = engine, .turns = -0.97f}.path(), true},
        {"slow and wobbly", Oval{.center = engine, .points = 600, .wobble = 14}.path(), true},
        {"fast, with few points", Oval{.center = engine, .points = 7, .turns = 0.9f}.path(), true},
        {"ending well short", Oval{.center = engine, .turns = 0.7f}.path(), true},
        {"ending on its start", Oval{.center = engine, .turns = 1}.path(), true},
        {"a little past its start", Oval{.center = engine, .turns = 1.02f, .growth = 12}.path(), true},
        {"a triangle", around({{-300, -120}, {300, -120}, {30, 160}}), true},
        {"closed so that its last corner is its first", around({{-300, -120}, {300, -120}, {0, 160}}), false},
        {"a cab on a flatbed", around({{-300, -90}, {300, -90}, {300, 0}, {120, 0}, {90, 130}, {-300, 130}}),
         true},
        {"a tap", around({{200, 0}}), false},
        {"a line", around({{-200, 100}, {0, 100}, {200, 100}}), false},
        {"beside the engine", Oval{.center = engine + Vec2{250, 0}, .radii{120, 100}}.path(), false},
        {"closed through the engine", Oval{.center = engine, .turns = 0.5f}.path(), false},
        {"over the engine", around({{-200, 0}, {0, 0}, {200, 0}, {0, 150}}), false},
        {"out of the area", Oval{.center = engine, .radii{280, 300}}.path(), false},
        {"twice through a corner", around({{-200, -100}, {200, -100}, {0, 150}, {200, -100}, {0, -150}}),
         false},
        {"a bow tie", around({{-100, -150}, {-100, 150}, {450, -150}, {450, 150}, {100, 150}, {100, -150}}),
         false},
    };
    for (const auto& [what, path, accepted] : cases) {
        // The sound count runs on through all the cases, so the difference is compared: one sound
        // for a refusal, none for an acceptance.
        const int errorsBefore = errors();
        EXPECT_EQ(game.drawOutline(path), accepted) << what;
        EXPECT_EQ(errors() - errorsBefore, accepted ? 0 : 1) << what;
        // An accepted outline leaves a rover behind, which has to go before the next one can be
        // drawn.
        if (game.flow().editor->rover) {
            ASSERT_TRUE(game.tapButton("button_trash.png"));
        }
    }
}

TEST_F(Editor, WheelsMoveResizeSpringBackAndComeOff) {
    ASSERT_TRUE(game.buildRover(1));
    const Oval oval = game.ovalAroundEngine();
    const Gear& wheel = *rover().gears[0];
    EXPECT_FALSE(game.placeWheel(oval.center)) << "off the outline";

    game.drag({wheel.getPosition(), oval.at(270)});
    const Vec2 spot = wheel.getPosition();
    EXPECT_LT((spot - oval.at(270)).length(), 0.01f);
    // Dropped away from the outline, the wheel returns to where it last sat.
    game.drag({spot, oval.center});
    EXPECT_EQ(wheel.getPosition(), spot);

    // A drag that starts off the wheel's middle resizes it by the change in distance, a hundredth
    // per unit: 40 to 70 adds 0.3 to a size of 1.
    game.drag({spot + Vec2{40, 0}, spot + Vec2{70, 0}});
    EXPECT_NEAR(wheel.size(), 1.3f, 0.001f);
    // The way out would add 2, but the size stops at 1.4. Coming back by 10 does not shrink it, so
    // the size follows the distance from the touch's start and not the sum of its moves.
    game.drag({spot + Vec2{60, 0}, spot + Vec2{260, 0}, spot + Vec2{250, 0}});
    EXPECT_NEAR(wheel.size(), 1.4f, 0.001f);

    EXPECT_TRUE(showsText("7"));
    // Dragging the wheel to the screen's edge takes it off and returns it to the stock, from 7 to
    // 8. `wheel` is not used after this.
    game.drag({spot, {30, 360}});
    EXPECT_TRUE(rover().gears.empty());
    EXPECT_TRUE(showsText("8"));
}

TEST_F(Editor, TakesEightWheelsAndTheTrashGivesThemBack) {
    ASSERT_TRUE(game.buildRover(8));
    EXPECT_FALSE(game.placeWheel(game.ovalAroundEngine().at(90)));
    ASSERT_TRUE(game.tapButton("button_trash.png"));
    EXPECT_TRUE(showsText("8"));
    EXPECT_FALSE(findOnScreen("ROVER"));
    EXPECT_FALSE(findLiveButton("button_single.png"));
    EXPECT_TRUE(game.buildRover(1));
}

TEST_F(Editor, ACancelledTouchLetsGoOfItsWheel) {
    ASSERT_TRUE(game.buildRover(1));
    const Vec2 spot = rover().gears[0]->getPosition();
    input.touchBegan(spot);
    input.touchMoved(visibleCenter());
    // The cancel comes while the wheel hangs away from the outline, so it has to spring back; the
    // trash button working afterwards shows that the touch holds nothing.
    input.cancelTouches();
    EXPECT_EQ(rover().gears[0]->getPosition(), spot);
    ASSERT_TRUE(game.tapButton("button_trash.png"));
    EXPECT_FALSE(game.flow().editor->rover);
}

TEST_F(Editor, BackspaceEditsTheNameAndLeavesOnlyAfterwards) {
    ASSERT_TRUE(game.buildRover(0));
    game.tap(middleOf(*findOnScreen("name_area.png")));
    // More presses than the name has letters: the surplus must not count as the back key while the
    // name is being edited.
    for (int i = 0; i < 40; ++i) game.press(Key::Backspace);
    game.type("Zoë");
    game.press(Key::Enter);
    EXPECT_EQ(game.state(), ScreenState::NewRover);
    // Enter ends the editing but saves no rover yet; that comes with leaving, after which the
    // garage shows the new name.
    EXPECT_TRUE(game.save().getTarvels().empty());

    game.press(Key::Backspace);
    ASSERT_TRUE(game.waitFor(ScreenState::Garage));
    EXPECT_TRUE(showsText("Zoë"));
}

TEST_F(Editor, AStrokeThatEndsAfterTheBackKeyBuildsNothing) {
    const auto path = game.ovalAroundEngine().path();
    input.touchBegan(path.front());
    for (const Vec2 point : path) input.touchMoved(point);
    // The back key arrives with the finger still down, so the release below reaches a screen that
    // is already closing.
    game.pressBack();
    input.touchEnded(path.back());
    ASSERT_TRUE(game.waitFor(ScreenState::Garage));
    EXPECT_FALSE(game.flow().getChildByName("ROVER"));
}

TEST_F(Editor, KeepsItsButtonsWhenTappedWhileItSlidesIn) {
    ASSERT_TRUE(game.tapButton("button_back.png"));
    ASSERT_TRUE(game.tapButton("button_plus.png"));
    // Late in the slide but before its end, a tap at the top left corner must not cost the screen
    // its back button.
    game.run(0.95f);
    game.tap(topLeft());
    ASSERT_TRUE(game.waitFor(ScreenState::NewRover));
    EXPECT_TRUE(findLiveButton("button_back.png"));
}

}  // namespace
}  // namespace marevane::test
