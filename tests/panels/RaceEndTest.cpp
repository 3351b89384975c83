/*
 * Plays races to their end through the visible buttons and checks the offer after a run and the
 * results behind it. At the offer a watched video either continues the run or doubles its
 * diamonds; closing it leads to the results, and from there to the leaderboards, a share or a
 * replay. The tests compare the screen state, the save and the progress shown on screen, which do
 * not change at the same moment.
 */
#include "framework/services/Screenshot.h"
#include "panels/OnlineGame.h"
#include "screens/counters/ShownProgress.h"
#include "screens/video/VideoManager.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* kContinue = "popup_icon_continue.png";
constexpr const char* kDouble = "popup_icon_diamonds.png";
constexpr const char* kClose = "popup_close.png";

/// With at least one diamond, whatever the track holds.
bool reachOffer(GameDriver& game) {
    if (!game.startRace()) return false;
    // Doubling needs a count above zero, since twice nothing would look like no reward. The
    // diamond also brings a continued run back to the offer.
    game.race().countDiamond();
    return game.driveToOffer();
}

TEST(ContinueOffer, AWatchedVideoContinuesTheRunOnce) {
    OnlineGame game;
    ASSERT_TRUE(reachOffer(game));
    ASSERT_TRUE(game.tapButton(kContinue));
    ASSERT_TRUE(game.watchVideo());
    EXPECT_EQ(game.state(), ScreenState::Racing);
    game.run(1);
    EXPECT_FALSE(game.flow().continuePopup);
    for (const char* button : {"button_exit.png", "icon_boost_1.png", "icon_boost_4.png"}) {
        EXPECT_TRUE(findLiveButton(button)) << button;
    }

    // The run still has a diamond to double, so its second end brings the offer again, this time
    // without the continue button.
    ASSERT_TRUE(game.driveToOffer());
    EXPECT_FALSE(findLiveButton(kContinue));
    game.pressBack();
    EXPECT_TRUE(game.waitFor(ScreenState::GameOver));
}

TEST(ContinueOffer, AWatchedVideoDoublesTheDiamonds) {
    OnlineGame game;
    ASSERT_TRUE(reachOffer(game));
    // Both numbers are read before the video, because its end books the reward at once. With 500
    // coins and 3 diamonds the save must then hold 506 and the label must read "+ 6".
    const int before = game.save().getCoins();
    const int diamonds = game.race().getDiamonds();
    ASSERT_TRUE(game.tapButton(kDouble));
    ASSERT_TRUE(game.watchVideo());
    ASSERT_EQ(game.state(), ScreenState::GameOver);
    EXPECT_EQ(game.save().getCoins(), before + 2 * diamonds);

    game.run(2.5f);
    EXPECT_TRUE(showsText("+ " + std::to_string(2 * diamonds)));
    // The save has the new total by now, while the shown count still stands at the old one and
    // catches up during the next stretch.
    EXPECT_EQ(ShownProgress::getInstance().coins, before);
    game.run(6);
    EXPECT_EQ(ShownProgress::getInstance().coins, before + 2 * diamonds);
}

TEST(ContinueOffer, ASkippedVideoLeavesTheOfferAsItWas) {
    OnlineGame game;
    ASSERT_TRUE(reachOffer(game));
    // Both buttons are tried on the same offer, so the second pass also shows that the first
    // cancel left it usable.
    for (const char* button : {kContinue, kDouble}) {
        ASSERT_TRUE(game.tapButton(button));
        ASSERT_TRUE(game.answerDialog("video", "cancel"));
        EXPECT_EQ(game.state(), ScreenState::ContinueOffer);
        EXPECT_TRUE(findLiveButton(kContinue) && findLiveButton(kDouble) && findLiveButton(kClose));
    }
    EXPECT_FALSE(game.race().continueGranted || game.race().coinsDoubled);
}

TEST(ContinueOffer, WaitsForItsVideoAndSurvivesARefusalOfAnyShape) {
    GameDriver game;
    makeVeteran();
    ASSERT_TRUE(reachOffer(game));
    // The test hands over the answer itself, in three shapes: a map that says no, a text where a
    // map is expected, and an empty value. After each one the offer must be usable again, or the
    // next tap fails.
    for (const Value& refusal : {Value(ValueMap{{"canShowAds", false}}), Value("yes"), Value()}) {
        ASSERT_TRUE(game.tapButton(kContinue));
        // While the answer is pending, back must not close the offer, and the close button is not
        // live either.
        game.pressBack();
        EXPECT_EQ(game.state(), ScreenState::ContinueOffer);
        EXPECT_FALSE(findLiveButton(kClose));
        VideoManager::getInstance().canShowAdsCallback(nullptr, refusal);
        EXPECT_TRUE(findLiveButton(kContinue) && findLiveButton(kClose));
    }

    ASSERT_TRUE(game.tapButton(kClose));
    game.run(1);
    // A video that ends after the offer was closed must not bring the run back.
    VideoManager::getInstance().videoEndCallback();
    EXPECT_EQ(game.state(), ScreenState::GameOver);
}

TEST(Results, CountTheRunUpAndLeadEverywhereAndBack) {
    OnlineGame game;
    ASSERT_TRUE(game.tapButton("button_leaderboard.png"));
    ASSERT_TRUE(game.tapButton("button_back.png"));
    ASSERT_TRUE(game.startRace() && game.driveToResults());
    EXPECT_TRUE(showsText("GAME OVER") && showsText("+ 0 pt"));
    EXPECT_TRUE(showsText(std::to_string(game.save().getBest()) + " m"));

    // The first level-up opens its popup by itself.
    game.run(7);
    if (game.state() == ScreenState::LevelStats) game.pressBack();
    game.run(7);
    // The first digit must be 1 to 9, so the "+ 0 pt" from the start of the count cannot match.
    EXPECT_THAT(textsOnScreen(), Contains(MatchesRegex(R"(\+ [1-9][0-9]* pt)")));
    EXPECT_EQ(game.audio->timesPlayed("fx_point_loop_end.wav"), 1);

    for (const char* button : {"COIN", "button_leaderboard.png"}) {
        ASSERT_TRUE(game.tapButton(button));
        ASSERT_TRUE(game.tapButton("button_back.png"));
        ASSERT_TRUE(game.waitFor(ScreenState::GameOver));
    }
    ASSERT_TRUE(game.tapButton("button_replay.png"));
    game.run(3);
    EXPECT_EQ(game.state(), ScreenState::Racing);
    EXPECT_FALSE(showsText("GAME OVER"));
    // A second label would mean that the replay kept one from the race before.
    EXPECT_EQ(OnlineGame::labels("x1").size(), 1u);
    EXPECT_TRUE(findLiveButton("button_exit.png") && findLiveButton("icon_boost_2.png"));
}

TEST(Results, ShareOnlyWithAScreenshot) {
    GameDriver game;
    makeVeteran();
    ASSERT_TRUE(game.startRace() && game.driveToResults());
    EXPECT_FALSE(findLiveButton("button_leaderboard.png")) << "nothing is cached without a backend";

    FileUtils::removeFile(screenshotPath());
    const std::size_t messages = game.phone->messages.size();
    ASSERT_TRUE(game.tapButton("button_share.png"));
    // Without the file the button can still be tapped but sends nothing. Below, a file with plain
    // text in it is enough to send.
    EXPECT_EQ(game.phone->messages.size(), messages);

    FileUtils::writeAtomically(screenshotPath(), "picture");
    ASSERT_TRUE(game.tapButton("button_share.png"));
    EXPECT_THAT(game.phone->messages.back().params.getDescription(),
                testing::AllOf(HasSubstr("covered " + std::to_string(game.save().getBest()) + " m..."),
                               HasSubstr("/get/QVTKZD")));
}

TEST(Results, OfAMultiplayerRaceCountTheCupsAndReplayInTheGarage) {
    OnlineGame game;
    game.run(1);
    const int before = game.save().getCups();
    ASSERT_TRUE(game.startRace(RaceMode::Multiplayer));
    game.run(2);
    EXPECT_FALSE(showsText("TOP TODAY") || showsText("x1"));
    ASSERT_TRUE(game.driveToResults());

    // The race may go either way, so the expected texts follow the sign: a change of -18 must read
    // "YOU LOSE" and "- 18".
    const int change = game.save().getCups() - before;
    EXPECT_TRUE(showsText(change > 0 ? "YOU WIN" : "YOU LOSE"));
    EXPECT_TRUE(showsText((change > 0 ? "+ " : "- ") + std::to_string(std::abs(change))));
    EXPECT_EQ(ShownProgress::getInstance().cups, before);
    game.run(2);
    EXPECT_EQ(ShownProgress::getInstance().cups, before + change);

    ASSERT_TRUE(game.tapButton("button_replay.png"));
    EXPECT_TRUE(game.waitFor(ScreenState::Garage));
}

}  // namespace
}  // namespace marevane::test
