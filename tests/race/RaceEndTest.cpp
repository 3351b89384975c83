/*
 * Checks what the end of a race does: the cups at stake, the score by zone, the pacing of adverts,
 * and the booking of a run into the save. The first tests call those rules directly. The others
 * drive a rover on a rig until it gets stuck or is stopped, then compare the save with the calls
 * that the host recorded. A run that gets an offer is booked when the offer closes, while a quit
 * is booked at once, and neither may be booked twice.
 */
#include <climits>

#include <gmock/gmock.h>

#include "race/control/AdPacing.h"
#include "race/control/Checkpoints.h"
#include "race/control/RaceEnd.h"
#include "race/terrain/Diamond.h"
#include "race/terrain/Ground.h"
#include "support/RaceRig.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The win is 30 minus the lead in cups, with the lead held between -12 and 12, and win and loss
// are always 60 apart. For 55 against 50 the lead is 5, so it is 25 or -35; for 100 against 60 it
// is cut to 12, giving 18 or -42. The rows with INT_MAX have a difference that does not fit an
// int.
TEST(RaceRules, TheStakeFollowsTheGapInCupsAndCannotOverflow) {
    const struct {
        int own, enemy, win, loss;
    } cases[] = {{50, 50, 30, -30},  {55, 50, 25, -35},           {100, 60, 18, -42},
                 {60, 100, 42, -18}, {INT_MAX, INT_MIN, 18, -42}, {-5, INT_MAX, 42, -18}};
    for (const auto& [own, enemy, win, loss] : cases) {
        EXPECT_EQ(cupsAtStake(true, own, enemy), win);
        EXPECT_EQ(cupsAtStake(false, own, enemy), loss);
    }
}

TEST(RaceRules, MetresCountTheNumberOfTheirZone) {
    // Five zones of 100 metres each. At 250 metres the third is half done and the score is 100 +
    // 200 + 150 = 450. The last zone has no end, so 650 metres stand at 250 percent of it, and a
    // negative distance scores zero.
    const Checkpoints zones{{100, 200, 300, 400, 500}};
    const struct {
        int metres, zone;
        float percent;
        int score;
    } cases[] = {{-10, 1, -10, 0}, {99, 1, 99, 99}, {100, 2, 0, 100}, {250, 3, 50, 450}, {650, 5, 250, 2250}};
    for (const auto& [metres, zone, percent, score] : cases) {
        // Positions are passed in points, at 20 to the metre.
        EXPECT_EQ(zones.locate(metres * 20, 20).zone, zone);
        EXPECT_FLOAT_EQ(zones.locate(metres * 20, 20).percent, percent);
        EXPECT_EQ(zones.score(metres), score);
    }
}

TEST(RaceRules, AnAdvertIsLoadedAtOneEndAndShownAtALaterOne) {
    using enum AdPacing::Step;
    // One object goes through the whole table, so the order of the rows matters: the same 400
    // metres give nothing at the first end and a load at the second. The third end may not
    // display, so the advert waits for the fourth.
    AdPacing pacing;
    const struct {
        int metres;
        bool mayDisplay;
        AdPacing::Step step;
    } ends[] = {{400, true, None},  {400, true, Load},  {400, false, None}, {0, true, Display},
                {2500, true, Load}, {0, true, Display}, {1200, true, Load}, {100, true, None}};
    for (const auto& [metres, mayDisplay, step] : ends)
        EXPECT_EQ(pacing.countRaceEnd(metres, mayDisplay), step);
}

class SinglePlayer : public testing::Test, public RaceRig {
protected:
    SinglePlayer() {
        save.addRover(plainRover());
        // Starting from zero lets the tests compare coins with the diamonds of a run directly.
        save.setCoins(0);
    }

    /// Into a wall that the rover cannot climb.
    void launchToGetStuck() { launchTowards(Difficulty::Hard, 3); }

    // The step lets the race notice the overlap. The returned reference keeps the diamond alive
    // after the race has removed it, so a test can still look at it.
    Ref<Diamond> dropDiamondOnTheRover() {
        auto diamond = race.add(Diamond::create());
        diamond->setPosition(user().getPosition());
        step();
        return diamond;
    }

    // Stands in for an accepted continue: time and boosts are reloaded before the state lets the
    // race run on.
    void grantContinue() {
        race.continueGranted = true;
        race.resetTimeAndBoost(Type::PLAYER);
        race.state = ScreenState::Racing;
    }
};

TEST_F(SinglePlayer, AStuckRunGetsAnOfferAndBooksItsRewardsWhenThatCloses) {
    launchToGetStuck();
    const int metres = raceOut();
    EXPECT_NEAR(race.getTime(Type::PLAYER), stats.getGlobalField<int>("max_time"), 0.02);
    EXPECT_THAT(host.calls, ElementsAre("top of day", "offer"));
    EXPECT_GT(audio->timesPlayed("fx_beep.wav"), 2);
    // Nothing is booked while the offer is open, because the run may still go on; closing it below
    // does the booking.
    EXPECT_EQ(save.getBest(), 0);

    race.completed(false, true);
    EXPECT_EQ(host.calls.back(), "lost");
    EXPECT_EQ(audio->timesPlayed("fx_beep_last.wav"), 1);
    EXPECT_EQ(save.getCoins(), race.getDiamonds());
    EXPECT_EQ(save.getScore(), metres);
    EXPECT_EQ(save.getBest(), metres);
    EXPECT_EQ(save.getTarvels()[0]->maxDist, metres);
    EXPECT_EQ(save.getTopToday()["day_score"], metres);

    // Behind the results the world scrolls on, and the stranded rover is left behind.
    ASSERT_TRUE(runUntil([this] { return !race.player; }));
    EXPECT_EQ(race.getChildByName("GEAR"), nullptr);
}

TEST_F(SinglePlayer, AContinuedRunGetsASecondOfferOnlyToDoubleItsDiamonds) {
    for (const bool withDiamond : {false, true}) {
        launch(badRover());
        if (withDiamond) dropDiamondOnTheRover();
        raceOut();
        // Drops the calls of the first end, so that the list holds those of the second alone.
        host.calls.clear();
        grantContinue();
        raceOut();
        ASSERT_EQ(race.getDiamonds(), withDiamond ? 1 : 0);
        EXPECT_THAT(host.calls, ElementsAre(withDiamond ? "offer" : "lost"));
    }
    race.coinsDoubled = true;
    race.completed(false, true);
    EXPECT_EQ(race.state, ScreenState::GameOver);
    // The pass without a diamond added nothing, and the single diamond of the second pass counts
    // twice.
    EXPECT_EQ(save.getCoins(), 2);
}

TEST_F(SinglePlayer, TheFirstEndShowsATutorialBeforeTheResults) {
    save.setTutorialSPGameOver(true);
    launchToGetStuck();
    raceOut();
    host.calls.clear();
    race.completed(false, true);
    // The tutorial comes in place of the booking, so the save is still empty. Completing again
    // from the offer, as after closing the tutorial, books the run.
    EXPECT_EQ(save.getBest(), 0);
    race.state = ScreenState::ContinueOffer;
    race.completed(false, true);
    EXPECT_THAT(host.calls, ElementsAre("game-over tutorial", "load advert", "lost"));
    EXPECT_GT(save.getBest(), 0);
}

TEST_F(SinglePlayer, AQuitBooksOnceAndNothingHappensWhileTheStateLagsBehind) {
    run(200);  // The race starts far from the world's origin.
    save.setBest(800);
    launchToGetStuck();
    // Half a second is left, so the clock would run out during the wait below if the quit had not
    // ended the race.
    const float nearlyOver = stats.getGlobalField<float>("max_time") - 0.5f;
    ASSERT_TRUE(runUntil([&] { return race.getTime(Type::PLAYER) > nearlyOver; }, 60));
    const int metres = race.getDist(Type::PLAYER);
    const int diamonds = race.getDiamonds();
    // With the tutorial due, a diamond that was wrongly collected after the quit would show up
    // among the calls.
    save.setTutorialDiamond(true);
    host.calls.clear();

    // The state is deliberately left as it was. Everything after this line, a second completion
    // included, must neither call the host nor add to the save.
    race.completed(false, false);
    race.stopGame();
    dropDiamondOnTheRover();
    run(20);
    race.getCheckPos();
    race.completed(false, true);

    EXPECT_THAT(host.calls, IsEmpty());
    EXPECT_EQ(race.getCheck(), 1);
    EXPECT_EQ(save.getScore(), metres);
    EXPECT_EQ(save.getCoins(), diamonds);
    // The shorter run must not lower the distance already on record.
    EXPECT_EQ(save.getTarvels()[0]->maxDist, 800);
}

using RaceEnd = SinglePlayer;

TEST_F(RaceEnd, ARunThatEndsBehindItsStartScoresNothing) {
    save.addScore(40);
    levelTrack();
    launch();
    // Set back, wheels and all, by a few metres.
    const Vec2 back{-5.5f * stats.getGlobalField<int>("point_dist"), 0};
    user().setPosition(user().getPosition() + back);
    for (const auto& gear : user().gears) gear->setPosition(gear->getPosition() + back);
    step();
    ASSERT_LT(race.getDist(Type::PLAYER), 0);
    // Taken before the run is booked, to show that the day's record stays the same.
    const Json::Value dayTop = save.getTopToday();

    race.completed(false, false);
    EXPECT_EQ(save.getScore(), 40);
    EXPECT_EQ(save.getBest(), 0);
    EXPECT_EQ(save.getTopToday(), dayTop);
}

TEST_F(SinglePlayer, ADiamondCountsOnceAndOnlyWhileRacing) {
    save.setTutorialDiamond(true);
    launch();
    race.state = ScreenState::GameOver;
    const auto late = dropDiamondOnTheRover();
    EXPECT_TRUE(late->isAvailable());
    EXPECT_EQ(race.getDiamonds(), 0);
    // The diamond is still available, so it has to go before racing resumes, or it would be
    // collected as well.
    late->removeFromParent();

    race.state = ScreenState::Racing;
    const auto diamond = dropDiamondOnTheRover();
    EXPECT_THAT(host.calls, ElementsAre("diamond tutorial"));
    // The rover is still on the spot when the race resumes, so a diamond that could be taken twice
    // would raise the count to 2.
    race.state = ScreenState::Racing;
    run(0.5f);
    EXPECT_EQ(race.getDiamonds(), 1);
    EXPECT_EQ(diamond->getParent(), nullptr);
    EXPECT_FALSE(save.getTutorialDiamond());
}

TEST_F(SinglePlayer, TheBestIsFlaggedOnTheGroundAndCheeredOnce) {
    run(10);
    save.setBest(90);
    // The day's top is lower than the best, so reaching 30 metres must not report anything yet.
    save.updateTopToday(plainRover(), 30);
    levelTrack();
    launch();
    const float startX = user().getPositionX();
    ASSERT_TRUE(runUntil([this] { return race.getDist(Type::PLAYER) == 30; }));
    EXPECT_THAT(host.calls, IsEmpty());
    ASSERT_TRUE(runUntil([this] { return race.getDist(Type::PLAYER) == 110; }));
    EXPECT_THAT(host.calls, ElementsAre("top of day"));
    EXPECT_EQ(audio->timesPlayed("fx_personal_best.mp3"), 1);

    // Relies on the flag being the child added last; the cast gives null for any other kind of
    // node, and the check below catches that.
    const auto* flag = dynamic_cast<Sprite*>(race.getChildren().back().get());
    ASSERT_TRUE(flag && flag->getPictureName() == "icon_flag_best.png");
    // The flag stands where the old best ended: at 20 points to the metre, 90 metres are 1800
    // points from the start.
    EXPECT_NEAR(flag->getPositionX(), startX + 90 * stats.getGlobalField<int>("point_dist"), 0.1);
    EXPECT_NEAR(flag->getPositionY(), race.ground->getPositionY(), 0.1);
}

TEST_F(SinglePlayer, TheCameraKeepsTheRoverInItsBox) {
    launch();
    for (const auto& [jolt, expected] : {std::pair<Vec2, Vec2>{{-500, -200}, {160, 270}},
                                         {{200, 50}, {360, 320}},
                                         {{900, 900}, {640, 360}}}) {
        race.translate(jolt);
        // Running actions could move the world as well, so they are stopped, and an update of zero
        // length leaves the camera rule as the only movement.
        race.stopAllActions();
        race.update(0);
        // The two positions add up to the rover's place on the screen. Jolts to the left and right
        // leave it at 160 and 360, while one of 900 puts it at (640, 360).
        EXPECT_EQ(user().getPosition() + race.getPosition(), expected);
    }
}

}  // namespace
}  // namespace marevane::test
