/*
 * Drives the level panel, the alert and the debug rows through touches and keys, and judges them
 * by what is then on screen, heard or posted. The panel is reached through a GameDriver running
 * the game, while the alert and the rows stand on the bare scene of a TestEngine. Timed steps
 * matter in the first test, since a closing panel holds its state for a while. The later tests
 * loop over several inputs on one scene or game, so each round has to clear away what it opened
 * before the next begins.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/core/NotificationCenter.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/ui/Menu.h"
#include "framework/data/StatsManager.h"
#include "screens/alert/AlertNode.h"
#include "screens/debug/TestField.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;

// A drag from inside to outside leaves the panel open, and the reverse drag closes it, so the
// point where the touch began decides. The tap that follows lands while the panel is already
// closing, and the single click sound shows that it did not close it a second time.
TEST(LevelPopup, ClosesOnceAndOnlyForATouchThatBeganOutsideOrTheBackKey) {
    GameDriver game;
    makeVeteran();
    ASSERT_TRUE(game.enterGarage());
    const Vec2 inside = visibleCenter();
    const Vec2 outside{30, 360};

    ASSERT_TRUE(game.tapButton("LEVEL"));
    game.run(0.5f);
    EXPECT_TRUE(showsText("LEVEL 1"));
    game.drag({inside, outside});
    game.run(0.5f);
    EXPECT_EQ(game.state(), ScreenState::LevelStats);
    game.drag({outside, inside});
    game.tap(outside);
    // Brackets the length of the closing: after 0.4 s the state still holds, and 0.2 s later the
    // garage is back. A change to the closing animation or its pause has to fit between these two
    // checks.
    game.run(0.4f);
    EXPECT_EQ(game.state(), ScreenState::LevelStats) << "the panel shrinks, then a pause";
    game.run(0.2f);
    EXPECT_EQ(game.state(), ScreenState::Garage);
    EXPECT_EQ(game.audio->timesPlayed("fx_click_2.wav"), 1);

    ASSERT_TRUE(game.tapButton("LEVEL"));
    game.pressBack();
    game.run(0.6f);
    EXPECT_EQ(game.state(), ScreenState::Garage);
    EXPECT_FALSE(findOnScreen("panel_level.png"));
}

/// The left and right edges of a node, in scene coordinates.
std::pair<float, float> edgesOf(const Node& node) {
    const Size size = node.getContentSize();
    // Going through scene coordinates lets nodes with different parents be compared, as the
    // booster bar check below needs.
    return {node.convertToWorldSpace({0, size.height / 2}).x,
            node.convertToWorldSpace({size.width, size.height / 2}).x};
}

TEST(LevelPopup, ShowsTheFiguresOfTheSavedLevel) {
    GameDriver game;
    for (const int level : {1, 10}) {
        SCOPED_TRACE(level);
        game.save().setLevel(level);
        // Reads the table anew on each call, so the calls further down see the cooldown that is
        // raised by 7 just below.
        const auto stat = [level](const char* field) {
            return StatsManager::getInstance().getLocalField<int>(level, field);
        };
        // The table gives both figures alike; apart, a swap of the two would show.
        StatsManager::getInstance().setLocalField(level, "cooldown_stat", stat("speed_stat") + 7);
        ASSERT_TRUE(game.tapButton("LEVEL"));
        game.run(0.5f);

        const Node* panel = findOnScreen("panel_level.png");
        ASSERT_TRUE(panel);
        EXPECT_TRUE(showsText("LEVEL " + std::to_string(level)));
        const struct {
            std::string text;
            const char* icon;
            float height;  ///< Of its row, as a share of the panel's.
        } rows[] = {{"+" + std::to_string(stat("speed_stat")) + "%", "icon_speed.png", 0.65f},
                    {"-" + std::to_string(stat("cooldown_stat")) + "%", "icon_cooldown.png", 0.4f}};
        for (const auto& [text, icon, height] : rows) {
            SCOPED_TRACE(text);
            const Label* figure = findLabel(text);
            const Node* row = findOnScreen(icon);
            ASSERT_TRUE(figure && row);
            // The positions checked next are relative to the parent, so they mean shares of the
            // panel only if the panel is that parent.
            EXPECT_EQ(figure->getParent(), panel);
            EXPECT_FLOAT_EQ(figure->getPositionX(), panel->getWidth() - 0.7f * figure->getWidth());
            EXPECT_FLOAT_EQ(figure->getPositionY(), height * panel->getHeight());
            EXPECT_FLOAT_EQ(row->getPositionY(), figure->getPositionY());
        }

        // Finds the bar's fill by its place in the tree, as a node inside a clipping node that
        // sits directly on the panel. Exactly one may match, because the check below takes the
        // first.
        const auto fills = nodesOnScreen([panel](Node& node) {
            return dynamic_cast<ClippingNode*>(node.getParent()) && node.getParent()->getParent() == panel;
        });
        const Node* notches = findOnScreen("booster_tacche.png");
        ASSERT_EQ(fills.size(), 1U);
        ASSERT_TRUE(notches);
        const auto [left, right] = edgesOf(*notches);
        // The fill's right end is measured as a share of the notches' width. With notches from 400
        // to 600 and a booster figure of 35, the fill has to end at 470, since (470 - 400) / 200
        // is 0.35.
        EXPECT_NEAR((edgesOf(*fills.front()).second - left) / (right - left), stat("booster_stat") / 100.0f,
                    1e-4f);

        // Closing the panel and going back to the menu puts the LEVEL button within reach for the
        // next level in the loop.
        game.pressBack();
        ASSERT_TRUE(game.waitFor(ScreenState::Menu));
    }
}

TEST(AlertNode, BlocksTheWholeScreenAndPostsOneAnswerWithItsValue) {
    TestEngine engine;
    int tapsBehind = 0;
    // This item fills the visible area under the alert, so a tap that leaks through at one of the
    // spots tried below raises the count.
    const auto behind = MenuItem::create([&](Object*) { ++tapsBehind; });
    behind->setContentSize(visibleSize());
    behind->setPosition(visibleCenter());
    engine.scene().add(Menu::create({behind}));

    std::vector<std::string> answers;
    for (const std::string name : {"yes", "no"}) {
        // The name is captured by value, because the loop's string is gone by the time an answer
        // is posted.
        NotificationCenter::getInstance().addObserver(
            &engine.scene(), name, [&, name](const std::any& value) {
                // The cast needs the exact type, a pointer to const Json::Value; a post that
                // carries anything else makes it throw.
                answers.push_back(name + " " + std::any_cast<const Json::Value*>(value)->asString());
            });
    }
    for (const Vec2 button : {Vec2{420, 140}, Vec2{860, 140}}) {
        const auto alert = engine.scene().add(AlertNode::create("yes", "no", "thanks"));
        for (const Vec2 spot : {Vec2{1, 1}, Vec2{1279, 719}, visibleCenter()}) engine.tap(spot);
        EXPECT_TRUE(alert->getParent());
        // The touch moves 5 units before it lifts and must still count as a press of the button.
        // The alert then has to have left the scene.
        engine.drag({button, button + Vec2{5, 0}});
        EXPECT_FALSE(alert->getParent());
    }
    EXPECT_THAT(answers, testing::ElementsAre("yes thanks", "no thanks"));
    EXPECT_EQ(tapsBehind, 0);
}

/// What the row shows after a tap on each of the signs.
template <class T>
std::string after(const Ref<TestField<T>>& row, std::string_view signs, TestEngine& engine) {
    // The row must be on the scene before the taps, as the signs are looked up there. It is
    // removed afterwards so that the next call does not find the signs of an earlier row.
    engine.scene().add(row)->setPosition({100, 300});
    // A single char has no terminating zero, so the text to look for is built from its address and
    // a length of 1.
    for (const char sign : signs) engine.tap(middleOf(*findLabel({&sign, 1})));
    row->removeFromParent();
    return row->label->getString();
}

TEST(TestField, StepsWithinItsBoundsTogglesOrOnlyShows) {
    TestEngine engine;
    // Four taps give 2, 1, 1, 1: the lower bound swallows the last two. In the next line the step
    // is 10, so 3 goes to 13, 23 and back to 13.
    EXPECT_EQ(after(TestField<int>::create(3, "", "Speed"), "----", engine), "Speed: 1");
    EXPECT_EQ(after(TestField<int>::create(3, "", "n", 10), "++-", engine), "n: 13");
    EXPECT_EQ(after(TestField<int>::create(3, "", "n", 0, 7, 2), "+++", engine), "n: 7");
    // At the largest int a plus has to leave the value alone, as adding to it would overflow.
    EXPECT_EQ(after(TestField<int>::create(INT_MAX, "", "n"), "+", engine), "n: 2147483647");
    EXPECT_EQ(after(TestField<float>::create(0.3f, "", "f"), "---", engine), "f: 0.1");
    // Either sign flips a bool, so three taps take true to 0, 1 and 0. The char and string rows
    // below show their signs too, but tapping them changes nothing.
    EXPECT_EQ(after(TestField<bool>::create(true, "", "b"), "+-+", engine), "b: 0");
    EXPECT_EQ(after(TestField<char>::create('x', "", "c"), "+", engine), "c: x");
    EXPECT_EQ(after(TestField<std::string>::create("moon", "", "s"), "-", engine), "s: moon");
}

}  // namespace
}  // namespace marevane::test
