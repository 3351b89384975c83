/*
 * Fires the boosts of a rover on a rig and checks its motion, its sounds and its timers. The
 * fixture brings the rover to cruising speed before each test, and a test may then lift it, turn
 * it or launch again on another track. A boost has two spans that the tests keep apart: the effect
 * itself, and the longer cooldown during which its active flag stays set. The last test checks the
 * righting rule alone, without a rig.
 */
#include <gmock/gmock.h>

#include "engine/input/InputDispatcher.h"
#include "race/vehicle/BoostRules.h"
#include "support/RaceRig.h"

namespace marevane::test {
namespace {

using namespace engine;
using enum Active;

/// The plain rover, cruising on level ground.
class Boost : public testing::Test, public RaceRig {
protected:
    Boost() {
        levelTrack();
        launch();
        // Gives the rover time to reach its cruising speed, which several tests take as their
        // measure.
        run(5);
    }

    float pointsCoveredIn(float seconds) {
        const float x = user().getPositionX();
        run(seconds);
        return user().getPositionX() - x;
    }

    /// Lifts the rover clear of the ground, at rest and turned as a whole.
    void hangInTheAir(float degrees) {
        const Vec2 center = user().getPosition();
        // Rotation counts clockwise in degrees while the matrix turns counter-clockwise in
        // radians, hence the minus. Going from 0 to 90 degrees carries a wheel at (10, 0) from the
        // centre to (0, -10). The angle must be taken before the new rotation is set below.
        const float angle = -(degrees - user().getRotation()) * kRadiansPerDegree;
        const Affine turn{{std::cos(angle), std::sin(angle)}, {-std::sin(angle), std::cos(angle)}, center};
        for (const auto& gear : user().gears) {
            // Wheels are bodies of their own and would stay behind if only the hull were turned.
            // Their speeds are cleared too, or they would drag the hull along.
            gear->setPosition(turn.apply(gear->getPosition() - center));
            gear->getPhysicsBody()->setVelocity({});
        }
        user().setRotation(degrees);
        user().getPhysicsBody()->setVelocity({});
        user().getPhysicsBody()->setAngularVelocity(0);
        user().shift({0, 80});
    }

    // Measures from the nearest upright position, so whole turns do not count: 350 gives 10, and
    // 610 gives 110.
    float tilt() const { return std::abs(std::remainder(user().getRotation(), 360.0f)); }
};

TEST_F(Boost, SpeedIsFasterRoarsWhileItLastsAndComesBackAfterItsCooldown) {
    const float cruising = pointsCoveredIn(1.9f);
    user().speed();
    EXPECT_GT(pointsCoveredIn(1.9f), 1.7f * cruising);
    EXPECT_EQ(audio->loops.size(), 1U);
    // A reset is refused while the boost still runs.
    EXPECT_FALSE(user().resetSpeed());

    run(0.2f);
    EXPECT_THAT(audio->loops, testing::IsEmpty());
    EXPECT_EQ(audio->timesPlayed("fx_jet_start.wav"), 1);
    EXPECT_EQ(audio->timesPlayed("fx_jet_end.wav"), 1);

    // The two stretches of 1.9 and 0.2 seconds make 2.1, so this run stops 0.1 before the cooldown
    // is over and the next one ends 0.1 after it.
    run(cooldownOf(SPEED, 1) - 2.2f);
    EXPECT_TRUE(user().active[SPEED]);
    run(0.2f);
    EXPECT_FALSE(user().active[SPEED]);
    EXPECT_LT(tilt(), 25);
}

TEST_F(Boost, AJumpGoesUpAndForwardHoweverTheRoverIsTilted) {
    // The forward speed is half the upward one: a power of 10 gives 500 up and 250 forward,
    // whatever the tilt.
    const float lift = 50.0f * stats.getLocalField<int>(1, "power_j");
    for (const float degrees : {0.0f, 45.0f, -90.0f, 180.0f, 610.0f}) {
        hangInTheAir(degrees);
        // Without the reset, the jump from the previous angle would still be cooling down and this
        // one would be ignored.
        user().resetJump();
        user().jump();
        user().jump();  // Ignored: it is cooling down.
        step();
        EXPECT_NEAR(velocity().x, lift / 2, 15) << degrees;
        EXPECT_NEAR(velocity().y, lift, 15) << degrees;
    }
}

TEST_F(Boost, FlyHoversRightsTheRoverAndSetsItDownDriving) {
    for (const float degrees : {0.0f, 100.0f, 170.0f, 200.0f, -120.0f}) {
        SCOPED_TRACE(degrees);
        launch();
        run(2);
        hangInTheAir(degrees);
        user().fly();
        // Stops just short of the end, to judge the hover while it still holds; the 6 seconds
        // after it cover the landing.
        run(user().duration[FLY] - 0.1f);
        EXPECT_GT(heightOf(user()), 250);
        EXPECT_NEAR(velocity().x, boost::kFlightSpeed, 10);
        EXPECT_LT(tilt(), 25);
        run(6);
        EXPECT_LT(tilt(), 25);
        EXPECT_GT(velocity().x, 150);
        EXPECT_LT(heightOf(user()), 40);
    }
}

TEST_F(Boost, FlyNeverHoldsARoverOnItsBack) {
    hangInTheAir(180);
    user().fly();
    run(user().duration[FLY] - 0.1f);
    EXPECT_GT(user().getRotation(), 181) << "it turns on as if it were tilted a little further";
}

TEST_F(Boost, SpeedAndFlyShareOneRoarThatEndsWithTheLastOrWithTheRover) {
    user().speed();
    run(1);
    user().fly();
    // Three seconds after the start the speed boost is over, as its roar alone lasts about two, so
    // the one loop left is held by the flight.
    run(2);
    EXPECT_EQ(audio->timesPlayed("fx_jet_loop.wav"), 1);
    EXPECT_EQ(audio->loops.size(), 1U);
    race.setUpGame();
    EXPECT_THAT(audio->loops, testing::IsEmpty());
}

TEST_F(Boost, NoClipCarriesTheRoverThroughAHillAndOutTheFarSide) {
    const float endX = launchTowards(Difficulty::Hard, 8);
    ASSERT_TRUE(runUntil([&] { return user().getPositionX() > endX - 1400; }));
    user().no_clip();
    // Height is measured from the surface, so a negative one means that the rover is inside the
    // hill. A reset there would leave it buried, and is refused.
    ASSERT_TRUE(runUntil([&] { return heightOf(user()) < -150; }, 5));
    EXPECT_FALSE(user().resetNoclip());

    ASSERT_TRUE(runUntil([&] { return user().getPositionX() > endX; }, 10));
    EXPECT_FALSE(user().isInNoClip());
    for (const auto& gear : user().gears) EXPECT_FALSE(gear->isInNoClip());
    EXPECT_NEAR(heightOf(user()), 25, 15);
    EXPECT_EQ(race.getNoclipNode(Type::PLAYER)->getChildren().size(), 1U);
    EXPECT_EQ(audio->timesPlayed("fx_no_clip_end.mp3"), 1);
}

TEST_F(Boost, ATunnelDugHighAboveTheGroundIsLevelAndCatchesTheRover) {
    // Far above the track there is no slope to follow, so the tunnel must come out level with the
    // rover riding on it.
    user().shift({0, 2000});
    user().no_clip();
    const Node& tunnel = *race.getNoclipNode(Type::PLAYER);
    run(2);
    EXPECT_EQ(tunnel.getRotation(), 0);
    EXPECT_NEAR(user().getPositionY() - tunnel.getPositionY(), 25, 15);
}

TEST_F(Boost, ATunnelWithNoGroundBelowItsMouthStartsUnderTheRoverNotAtAHigherExit) {
    user().shift({0, -1000});
    user().no_clip();
    EXPECT_LT(race.getNoclipNode(Type::PLAYER)->getPositionY(), user().getPositionY());
}

TEST_F(Boost, ANewRaceStartsWithNoTunnelStrip) {
    user().no_clip();
    run(0.5f);
    // The reference is kept across the launch below, so the race has to reuse this strip and not
    // build another.
    const Node& strip = *race.getNoclipNode(Type::PLAYER)->getChildByName("noclipImgPlayer");
    ASSERT_GT(strip.getScaleX(), 0) << "the strip grows";

    launch();
    EXPECT_EQ(strip.getScaleX(), 0);
    // The strip must stay at zero as time passes too, which fails if its growth carries on into
    // the new race.
    run(2);
    EXPECT_EQ(strip.getScaleX(), 0);
}

TEST_F(Boost, HoldingTheScreenBrakes) {
    const float cruising = velocity().x;
    director.input().touchBegan({640, 400});
    run(3);
    EXPECT_LT(velocity().x, 70);
    director.input().touchEnded({640, 400});
    run(2);
    EXPECT_GT(velocity().x, 0.8f * cruising);
}

TEST_F(Boost, TimersStandStillUnderAPopupAndAContinueReloadsThem) {
    user().jump();
    for (const auto state :
         {ScreenState::Tutorial, ScreenState::QuitConfirmation, ScreenState::ContinueOffer}) {
        race.state = state;
        run(1);
    }
    // Three seconds under three popups must not take anything off the cooldown, so the comparison
    // is exact.
    EXPECT_EQ(user().cooldown[JUMP], cooldownOf(JUMP, 1));
    race.resetTimeAndBoost(Type::PLAYER);
    EXPECT_FALSE(user().active[JUMP]);
}

TEST(BoostRules, SelfRightingFollowsTheTiltAndNeverStopsOnTheBack) {
    // Up to 180 the rate is the degrees over 100, so 90 gives 0.9. Beyond that it is 180 minus the
    // degrees, over 100, so 350 gives -1.7. At exactly 180 this would be zero and the rover would
    // stay on its back, so a small -0.01 takes its place; 540 is the same pose one turn further.
    for (const auto& [degrees, rate] : {std::pair{90, 0.9f},
                                        {270, -0.9f},
                                        {10, 0.1f},
                                        {350, -1.7f},
                                        {-30, -0.3f},
                                        {200, -0.2f},
                                        {180, -0.01f},
                                        {540, -0.01f},
                                        {-180, -1.79f}}) {
        EXPECT_FLOAT_EQ(boost::rightingRate(degrees), rate) << degrees;
    }
}

}  // namespace
}  // namespace marevane::test
