/*
 * Steps flying coins by hand, frame by frame, to show that each reports its arrival once and
 * leaves the scene, and that two overlapping flights of one stream end together with one callback
 * and one set of sounds.
 */
#include <gmock/gmock.h>

#include "screens/common/CoinStream.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;

TEST(FlyingCoin, ArrivesFromAnywhereAfterBurstingAway) {
    TestEngine engine;
    const Vec2 target{1190, 655};
    for (const float distance : {0.0f, 5.0f, 20.0f, 45.0f, 80.0f, 150.0f, 1000.0f}) {
        for (int attempt = 0; attempt < 300; ++attempt) {
            int arrivals = 0;
            // The offset (0.8, 0.6) has length 1, so the factor is the true distance: 1000 starts
            // the coin at (390, 55).
            const auto coin = FlyingCoin::create(engine.scene(), target - Vec2{0.8f, 0.6f} * distance, target,
                                                 [&](FlyingCoin&) { ++arrivals; });
            // One frame must not be enough to arrive, even when the coin starts on its target.
            coin->update(kFrame);
            ASSERT_EQ(arrivals, 0);
            for (int frame = 0; frame < 300; ++frame) coin->update(kFrame);
            ASSERT_EQ(arrivals, 1) << "from " << distance;
            ASSERT_EQ(coin->getParent(), nullptr);
        }
    }
}

TEST(CoinStream, AFlightThatOverlapsTheLastEndsOnceWithIt) {
    TestEngine engine;
    int ends = 0;
    CoinStream stream(engine.scene(), [&] { ++ends; });
    for (int flight = 0; flight < 2; ++flight) {
        // The second launch follows as soon as the first has sent out its coins.
        stream.launch({100, 100}, 10, 0.5f);
        while (stream.isLaunching()) stream.update(kFrame);
    }
    while (ends == 0) stream.update(kFrame);
    EXPECT_THAT(engine.scene().getChildren(), testing::IsEmpty());
    EXPECT_EQ(engine.audio->timesPlayed("fx_diamond_loop.wav"), 1);
    EXPECT_EQ(engine.audio->timesPlayed("fx_diamond.wav"), 1);
}

}  // namespace
}  // namespace marevane::test
