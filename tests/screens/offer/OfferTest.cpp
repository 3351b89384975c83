/*
 * Plays runs up to the offer that follows them and checks what a watched, skipped, refused or late
 * video does to the race, the saved coins and the counters. reachOffer brings a game to an offer
 * with diamonds in hand, which the tests then take by button. Most tests use OnlineGame, where a
 * video can be watched or cancelled; the last uses a plain GameDriver and calls the callbacks of
 * VideoManager itself.
 */
#include <gmock/gmock.h>

#include "desktop/services/Adverts.h"
#include "screens/counters/ShownProgress.h"
#include "screens/video/VideoManager.h"
#include "support/server/OnlineGame.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::HasSubstr;

constexpr const char* kContinue = "popup_icon_continue.png";
constexpr const char* kDouble = "popup_icon_diamonds.png";
constexpr const char* kClose = "popup_close.png";

/// Races until a run ends with a diamond, without which there is nothing to double.
bool reachOffer(GameDriver& game) {
    if (!game.startRace()) return false;
    // Driving to the offer is part of the loop condition, so a run that never gets there ends the
    // search with false. A run without diamonds is played to its results and replayed, for at most
    // five runs. On true the game still stands at the offer.
    for (int run = 0; run < 5 && game.driveToOffer(); ++run) {
        if (game.race().getDiamonds() > 0) return true;
        if (!game.driveToResults() || !game.tapButton("button_replay.png")) break;
    }
    return false;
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

    // The same run ends a second time. The offer still comes up, but without its continue button,
    // and the back key then leads to the results.
    ASSERT_TRUE(game.driveToOffer());
    EXPECT_FALSE(findLiveButton(kContinue));
    game.pressBack();
    EXPECT_TRUE(game.waitFor(ScreenState::GameOver));
}

TEST(ContinueOffer, AWatchedVideoDoublesTheDiamonds) {
    OnlineGame game;
    ASSERT_TRUE(reachOffer(game));
    // Read at the offer, before the run's diamonds are paid out. With 200 coins and 3 diamonds the
    // save must hold 206 afterwards, not 203 or 209.
    const int before = game.save().getCoins();
    const int diamonds = game.race().getDiamonds();
    ASSERT_TRUE(game.tapButton(kDouble));
    ASSERT_TRUE(game.watchVideo());
    ASSERT_EQ(game.state(), ScreenState::GameOver);
    EXPECT_EQ(game.save().getCoins(), before + 2 * diamonds);

    game.run(2.5f);
    EXPECT_TRUE(showsText("+ " + std::to_string(2 * diamonds)));
    // The save already holds the new sum, while the counter on screen still shows the old one. It
    // has to catch up during the next six seconds.
    EXPECT_EQ(ShownProgress::getInstance().coins, before);
    game.run(6);
    EXPECT_EQ(ShownProgress::getInstance().coins, before + 2 * diamonds);
}

TEST(ContinueOffer, ASkippedVideoLeavesTheOfferAsItWas) {
    OnlineGame game;
    ASSERT_TRUE(reachOffer(game));
    // Both buttons are tried on one and the same offer, so the second round also proves that the
    // first cancelled video left nothing behind.
    for (const char* button : {kContinue, kDouble}) {
        ASSERT_TRUE(game.tapButton(button));
        ASSERT_TRUE(game.answerDialog("video", "cancel"));
        EXPECT_EQ(game.state(), ScreenState::ContinueOffer);
        EXPECT_TRUE(findLiveButton(kContinue) && findLiveButton(kDouble) && findLiveButton(kClose));
    }
    EXPECT_FALSE(game.race().continueGranted || game.race().coinsDoubled);
}

TEST(ContinueOffer, SaysSoWhenTheBankHasUsedUpTheDaysVideos) {
    OnlineGame game;
    ASSERT_TRUE(game.enterBank());
    // Uses up the whole daily allowance in the bank, so the offer's first request is already one
    // too many. The limit is therefore shared between the two places.
    for (int video = 0; video < desktop::kVideosPerDay; ++video) {
        game.tap(OnlineGame::kVideoRow);
        ASSERT_TRUE(game.watchVideo());
        game.run(4);
    }
    ASSERT_TRUE(game.tapButton("button_back.png") && game.waitFor(ScreenState::Menu));

    ASSERT_TRUE(reachOffer(game));
    for (const char* button : {kContinue, kDouble}) {
        ASSERT_TRUE(game.tapButton(button));
        ASSERT_TRUE(game.awaitDialog("notice"));
        EXPECT_THAT(dialogText(), HasSubstr("No more videos for today"));
        ASSERT_TRUE(tapDialogButton(game, "ok"));
    }
    EXPECT_FALSE(game.race().continueGranted || game.race().coinsDoubled);
    ASSERT_TRUE(game.tapButton(kClose));
    EXPECT_TRUE(game.waitFor(ScreenState::GameOver));
}

TEST(ContinueOffer, WaitsForItsVideoAndSurvivesARefusalOfAnyShape) {
    GameDriver game;
    makeVeteran();
    ASSERT_TRUE(reachOffer(game));
    // A proper no, a string where a map is expected, and an empty value: each must count as a
    // refusal and bring the buttons back.
    for (const Value& refusal : {Value(ValueMap{{"canShowAds", false}}), Value("yes"), Value()}) {
        ASSERT_TRUE(game.tapButton(kContinue));
        // While the answer is awaited the back key must not close the offer, and its close button
        // must not react either.
        game.pressBack();
        EXPECT_EQ(game.state(), ScreenState::ContinueOffer);
        EXPECT_FALSE(findLiveButton(kClose));
        VideoManager::getInstance().canShowAdsCallback(nullptr, refusal);
        EXPECT_TRUE(findLiveButton(kContinue) && findLiveButton(kClose));
    }

    ASSERT_TRUE(game.tapButton(kClose));
    game.run(1);
    // The end of a video is reported after the offer has been closed. The callback must cope with
    // the missing offer and leave the results on screen.
    VideoManager::getInstance().videoEndCallback();
    EXPECT_EQ(game.state(), ScreenState::GameOver);
}

}  // namespace
}  // namespace marevane::test
