/*
 * Plays races to their end and checks the results screen: the texts and counters that run up, the
 * buttons that lead away from it, and the message sent by sharing. The saved values are final as
 * soon as the results appear, whereas the shown ones lag behind, so the tests compare both before
 * and after letting time pass.
 */
#include <gmock/gmock.h>

#include "framework/services/Screenshot.h"
#include "screens/counters/ShownProgress.h"
#include "support/server/OnlineGame.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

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
    // Gives the count time to finish after the popup, if there was one, has been closed.
    game.run(7);
    // The first digit must be 1 to 9, so "+ 120 pt" matches but the starting text "+ 0 pt" does
    // not.
    EXPECT_THAT(textsOnScreen(), Contains(MatchesRegex(R"(\+ [1-9][0-9]* pt)")));
    EXPECT_EQ(game.audio->timesPlayed("fx_point_loop_end.wav"), 1);

    // Each button is left by way of back, and the next tap works only if the results have returned
    // with their buttons live.
    for (const char* button : {"COIN", "button_leaderboard.png"}) {
        ASSERT_TRUE(game.tapButton(button));
        ASSERT_TRUE(game.tapButton("button_back.png"));
        ASSERT_TRUE(game.waitFor(ScreenState::GameOver));
    }
    ASSERT_TRUE(game.tapButton("button_replay.png"));
    game.run(3);
    EXPECT_EQ(game.state(), ScreenState::Racing);
    EXPECT_FALSE(showsText("GAME OVER"));
    // Counts the labels because showsText could not tell one from two: a replay must not leave
    // those of the earlier run on screen.
    EXPECT_EQ(findLabels("x1").size(), 1u);
    EXPECT_TRUE(findLiveButton("button_exit.png") && findLiveButton("icon_boost_2.png"));
}

TEST(Results, ShareOnlyWithAScreenshot) {
    GameDriver game;
    makeVeteran();
    ASSERT_TRUE(game.startRace() && game.driveToResults());
    EXPECT_FALSE(findLiveButton("button_leaderboard.png")) << "nothing is cached without a backend";

    // Without the file the tap must send nothing, which is why the number of messages is compared
    // before and after.
    FileUtils::removeFile(screenshotPath());
    const std::size_t messages = game.phone->messages.size();
    ASSERT_TRUE(game.tapButton("button_share.png"));
    EXPECT_EQ(game.phone->messages.size(), messages);

    // The content is no real image; it is enough that the file exists for the message to be sent.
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

    // The race may go either way, so the expected texts follow from the saved change: -20 asks for
    // "YOU LOSE" and "- 20". A change of zero counts as a loss here.
    const int change = game.save().getCups() - before;
    EXPECT_TRUE(showsText(change > 0 ? "YOU WIN" : "YOU LOSE"));
    EXPECT_TRUE(showsText((change > 0 ? "+ " : "- ") + std::to_string(std::abs(change))));
    EXPECT_EQ(ShownProgress::getInstance().cups, before);
    game.run(2);
    EXPECT_EQ(ShownProgress::getInstance().cups, before + change);

    ASSERT_TRUE(game.tapButton("button_replay.png"));
    // Unlike the replay of an ordinary race, which goes straight to racing, this one returns to
    // the garage.
    EXPECT_TRUE(game.waitFor(ScreenState::Garage));
}

}  // namespace
}  // namespace marevane::test
