/*
 * Plays the part of the phone's video service and checks how VideoManager takes its replies: in
 * order, repeated, misshapen, late or missing. A video goes through a request, the reply to
 * canShowAds, a reward and the hiding of the video; startVideo covers the first two and hear
 * delivers the rest one at a time. What was sent to the phone shows whether a video was really
 * started.
 */
#include <gtest/gtest.h>

#include "screens/video/VideoManager.h"
#include "support/GameDriver.h"
#include "support/SceneSearch.h"

namespace marevane::test {
namespace {

using namespace engine;

void hear(GameDriver& game, const char* name, const Value& params = ValueMap{{"reward", 1}}) {
    // The reply is followed by one step, so the game has run once before the caller looks at the
    // outcome or sends the next reply.
    FakePhone::reply(name, params);
    game.step();
}

void startVideo(GameDriver& game, const char* kind) {
    VideoManager::getInstance().showVideo(kind);
    hear(game, "canShowAdsCallback", ValueMap{{"canShowAds", true}});
}

TEST(VideoManager, PaysOnceAndOnlyForAKnownKind) {
    GameDriver game;
    const int coins = game.save().getCoins();
    for (const char* kind : {VideoManager::kCoins, "other"}) {
        startVideo(game, kind);
        hear(game, "unityAdsRewardCallback");
        hear(game, "unityAdsRewardCallback");
        hear(game, "unityAdsDidHideCallback");
    }
    // Of the four rewards only the first one for kCoins pays: the repeat adds nothing, and neither
    // does the unknown kind.
    EXPECT_EQ(game.save().getCoins(), coins + 25);
}

TEST(VideoManager, AReplyOfAnotherShapeCountsAsNo) {
    GameDriver game;
    // In turn: a plain no, a list in place of the flag, a missing key, a string and an empty
    // value. Each must raise one alert and none may start a video.
    const Value replies[] = {ValueMap{{"canShowAds", false}}, ValueMap{{"canShowAds", ValueVector{1}}},
                             ValueMap{{"other", true}}, "yes", Value()};
    for (const Value& reply : replies) {
        VideoManager::getInstance().showVideo(VideoManager::kCoins);
        hear(game, "canShowAdsCallback", reply);
    }
    EXPECT_EQ(game.phone->sent("displayAlertReceiver").size(), std::size(replies));
    EXPECT_TRUE(game.phone->sent("showIncentVideo").empty());
}

TEST(VideoManager, AVideoThatOutlastsItsOfferChangesNothing) {
    GameDriver game(veteranGame());
    ASSERT_TRUE(game.startRace());
    ASSERT_TRUE(game.driveToOffer());
    startVideo(game, VideoManager::kContinue);
    // Closes the offer while its video is still running, so the reward that follows has no offer
    // left to act on.
    game.pressBack();
    ASSERT_EQ(game.state(), ScreenState::GameOver);

    hear(game, "unityAdsRewardCallback");
    hear(game, "unityAdsDidHideCallback");
    EXPECT_EQ(game.state(), ScreenState::GameOver);
    EXPECT_FALSE(game.race().continueGranted);
    EXPECT_EQ(game.phone->sent("canShowAds").size(), 1U);
}

TEST(VideoManager, ASilentServiceGivesTheOfferBackAndIsNotHeardLate) {
    GameDriver game(veteranGame());
    ASSERT_TRUE(game.startRace() && game.driveToOffer());
    const auto offerIsBack = [] { return findLiveButton("popup_close.png") != nullptr; };

    ASSERT_TRUE(game.tapButton("popup_icon_continue.png"));
    // With no reply at all the offer must return within 15 seconds. The yes that comes after that
    // must not start a video.
    EXPECT_TRUE(game.runUntil(offerIsBack, 15));
    hear(game, "canShowAdsCallback", ValueMap{{"canShowAds", true}});
    EXPECT_TRUE(game.phone->sent("showIncentVideo").empty());

    ASSERT_TRUE(game.tapButton("popup_icon_continue.png"));
    hear(game, "canShowAdsCallback", ValueMap{{"canShowAds", true}});
    // Once the service has agreed, the wait is much longer: the offer must stay away for 60
    // seconds and return in the 90 after them.
    EXPECT_FALSE(game.runUntil(offerIsBack, 60));
    EXPECT_TRUE(game.runUntil(offerIsBack, 90));
    hear(game, "unityAdsRewardCallback");
    hear(game, "unityAdsDidHideCallback");
    // Had the late reward been accepted, the run would have continued and the back key would not
    // end in the results.
    game.pressBack();
    EXPECT_EQ(game.state(), ScreenState::GameOver);
}

}  // namespace
}  // namespace marevane::test
