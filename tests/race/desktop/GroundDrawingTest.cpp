/*
 * Renders the ground to an offscreen image and checks single pixels for seams, gaps and places
 * painted twice. The first test scrolls a real race through many screens, the second joins two
 * hand-made sets at a known place. Both take the screenshot only after a frame has been run.
 */
#include <array>

#include <gtest/gtest.h>

#include "race/terrain/ClippingSets.h"
#include "race/terrain/Ground.h"
#include "race/terrain/GroundProbe.h"
#include "support/RaceRig.h"
#include "support/gl/OffscreenRenderer.h"

namespace marevane::test {
namespace {

using namespace engine;

TEST(GroundDrawing, HasNoSeamOrGapWhileItScrollsThroughSeveralSets) {
    const auto renderer = std::make_shared<OffscreenRenderer>();
    TestEngineOptions options;
    options.renderer = renderer;
    RaceRig rig(options);
    // Hidden so that a gap in the ground shows as black and not as the background.
    rig.scene().getChildByName("BACKGROUND")->setVisible(false);
    rig.stats.setGlobalField("bg_speed", 1100);
    rig.levelTrack();
    rig.race.setUpGame();
    rig.race.translate({0, 900.4f});
    const auto& colors = rig.race.ground->drawing().colors();

    for (int screen = 0; screen < 14; ++screen) {
        rig.run(1);
        rig.race.translate({-0.7f, 0.6f});  // As the menus' drift does, after the race's own step.
        const Image frame = renderer->screenshot();
        // Image rows count from the top and the world's y from the bottom, hence the subtraction.
        const int surfaceRow = frame.height() - static_cast<int>(surfaceAt(640).value().y);
        for (int x = 0; x < frame.width(); ++x) {
            ASSERT_NEAR(frame.at(x, surfaceRow + 2).b, colors[1].b, 2)
                << "lit rim at " << x << " of " << screen;
            // Every colour of the ground has more red than the shadow; a gap would let black through.
            for (int y = surfaceRow + 2; y < frame.height(); ++y) {
                ASSERT_GE(frame.at(x, y).r, colors[2].r - 1) << x << ", " << y << " of " << screen;
            }
        }
    }
}

TEST(GroundDrawing, StaysEvenWhereTwoSetsMeetWhileItIsSeeThrough) {
    const auto renderer = std::make_shared<OffscreenRenderer>();
    const TestEngine engine({.renderer = renderer});
    // Not a whole number, so both sets touch the same pixel column.
    constexpr float kJoin = 600.3f;
    const auto sets = engine.scene().add(make<ClippingSets>(1000.0f, std::array{kWhite}));
    for (const auto& [from, to] : {std::pair{0.0f, kJoin}, std::pair{kJoin, 1280.0f}}) {
        ClippingSet& set = sets->extend(from, to);
        // In each set the triangle covers part of what the rectangle covers, and the second
        // rectangle reaches 5 back over the first set. White at half opacity over black gives 127,
        // while a pixel blended twice would come out near 191.
        set.drawTriangles(0, std::array<Vec2, 3>{{{from, 0}, {to, 0}, {to, 720}}}, {});
        set.drawSolidRect(0, {from - 5, 0}, {to, 300});
        set.fadeTo(0, 127);
    }
    Director::getInstance().update(kFrame);

    const Image frame = renderer->screenshot();
    for (int x = 0; x < frame.width(); ++x) ASSERT_NEAR(frame.at(x, 500).r, 127, 2) << x;
}

}  // namespace
}  // namespace marevane::test
