/*
 * Checks what actions do to a node as the engine steps: where they end, how they add up when
 * several run at once, and when they wait or stop. Steps of uneven length are used on purpose,
 * since the end of an action seldom falls on the end of a frame.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;

class Actions : public testing::Test {
protected:
    // Declared before node, whose initialiser already needs the scene.
    TestEngine engine;
    Ref<Node> node = engine.scene().add(Node::create());
};

TEST_F(Actions, SlidesEndExactlyOnMultiplesOfAnyHeight) {
    for (const float height : {720.0f, 576.0f, 1280.0f * 768 / 1366, 711.11f}) {
        for (const float screen : {-1.0f, -2.0f, -1.0f, 0.0f}) {
            // Picks the direction that leads to the next screen: from 0 down to -height and -2 *
            // height, then up again by the same way.
            const float step = screen * height < node->getPositionY() ? -height : height;
            // One second is no multiple of 0.0173, so the last step goes beyond the end and the
            // move must stop at its full distance. The comparison below is exact, so not even
            // rounding may add up over the slides.
            node->run(moveBy(1, {0, step}, Ease::SineInOut));
            while (node->hasRunningActions()) engine.step(0.0173f);
            EXPECT_EQ(node->getPositionY(), screen * height);
        }
    }
    node->setScale(0.1375f);
    node->run(together(scaleTo(0.25f, 1, Ease::SineIn), fadeTo(0.5f, 102)));
    engine.run(0.5f);
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_EQ(node->getOpacity(), 102);
    EXPECT_FALSE(node->hasRunningActions());
}

// Both moves and the translation change the same position, so a move may add only its own progress
// and not set a position worked out at its start. Over 60 frames x becomes 40 - 60 = -20 and y
// becomes 100 + 30 = 130.
TEST_F(Actions, MovesKeepWhatElseIsDoneToThePosition) {
    node->run(moveBy(1, {0, 100}, Ease::SineOut));
    node->run(moveBy(0.5f, {40, 0}));
    for (int frame = 0; frame < 60; ++frame) {
        engine.step();
        node->translate({-1, 0.5f});
    }
    EXPECT_NEAR(node->getPositionX(), -20, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 130, 1e-3);
}

TEST_F(Actions, ASequencePassesUnusedTimeOn) {
    int calls = 0;
    node->run(sequence(delay(0.25f), call([&] { ++calls; }), moveBy(1, {100, 0}), hide()));
    engine.step(0.2f);
    EXPECT_TRUE(node->hasRunningActions());
    EXPECT_EQ(calls, 0);
    // Half a second has passed by now. The delay used 0.25 of it, and the move gets the rest of
    // this very step: a quarter of 100.
    engine.step(0.3f);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    engine.step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, OnlyTheTaggedOnesStopByTheirTag) {
    constexpr int kSlide = 7;
    node->run(tagged(kSlide, moveBy(1, {100, 0})));
    node->run(moveBy(1, {0, 100}));
    node->run(tagged(kSlide + 1, rotateBy(1, 90)));
    engine.step(0.5f);
    node->stopActionsByTag(kSlide);
    engine.step(1);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_EQ(node->getPositionY(), 100);
    EXPECT_EQ(node->getRotation(), 90);
}

TEST_F(Actions, RepeatsWithoutDrift) {
    node->run(repeatForever(rotateBy(1, 360)));
    engine.step(0.7f);
    // Makes 2.5 seconds in all, with two ends of a turn inside this one step. The angle goes on to
    // 900 and does not wrap at 360.
    engine.step(1.8f);
    EXPECT_NEAR(node->getRotation(), 900, 0.01);
}

TEST_F(Actions, WaitUntilTheNodeIsInTheSceneAndStopWhenItLeaves) {
    const auto late = Node::create();
    late->run(moveBy(1, {60, 0}));
    // Time that passes outside the scene does not count, so the move still has its full second
    // once the node is added.
    engine.run(5);
    EXPECT_EQ(late->getPositionX(), 0);

    node->addChild(late);
    engine.run(0.5f);
    EXPECT_NEAR(late->getPositionX(), 30, 1e-3);

    // The parent is removed, not the node itself; leaving the scene along with it must stop the
    // actions too.
    node->removeFromParent();
    EXPECT_FALSE(late->hasRunningActions());
}

}  // namespace
}  // namespace marevane::test
