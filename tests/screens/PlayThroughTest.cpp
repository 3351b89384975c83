/*
 * Plays the game through its own buttons, as a player would, and compares what the screens show
 * with what is saved. The first test runs a chain of stages on one new save, each starting on the
 * screen and with the rovers that the one before left, then restarts the game to see that
 * everything is still there. The second plays a multiplayer race from a veteran's save and checks
 * the cups.
 */
#include <gtest/gtest.h>

#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;
using enum ScreenState;

RoverRecord savedRover(int index) {
    // An empty slot gives a default record, so a comparison fails instead of throwing. An index
    // past the end still throws.
    return GameDriver::save().getTarvels().at(index).value_or(RoverRecord{});
}

void buildFirstRover(GameDriver& game) {
    ASSERT_TRUE(showsText("Marevane"));
    ASSERT_TRUE(game.tapButton("button_play.png"));
    ASSERT_TRUE(game.waitFor(Tutorial));
    ASSERT_TRUE(findOnScreen("tutorial_creation.png"));
    ASSERT_TRUE(game.dismissTutorial());
    ASSERT_TRUE(game.waitFor(NewRover));
    EXPECT_FALSE(findLiveButton("button_single.png"));
    ASSERT_TRUE(game.buildRover(4));
}

void raceWithABoost(GameDriver& game) {
    ASSERT_TRUE(game.startRace());
    ASSERT_TRUE(findOnScreen("tutorial_sp.png"));
    ASSERT_TRUE(game.dismissTutorial());
    ASSERT_TRUE(game.tapButton("icon_boost_2.png"));
    EXPECT_EQ(game.audio->timesPlayed("fx_jump.mp3"), 1);

    // Read before the drive, because the diamonds collected are added to it: 50 coins and 3
    // diamonds must make 53.
    const int coins = game.save().getCoins();
    ASSERT_TRUE(game.driveToResults());
    const int metres = game.race().getDist(Type::PLAYER);
    EXPECT_GT(metres, 20);
    EXPECT_TRUE(showsText("GAME OVER"));
    EXPECT_TRUE(showsText(std::to_string(metres) + " m"));
    // This is the first race on a new save, so its distance is also the record.
    EXPECT_EQ(game.save().getBest(), metres);
    EXPECT_EQ(game.save().getCoins(), coins + game.race().getDiamonds());
    EXPECT_EQ(savedRover(0).maxDist, metres);
}

void replayAndQuit(GameDriver& game) {
    ASSERT_TRUE(game.tapButton("button_replay.png"));
    ASSERT_TRUE(game.waitFor(Racing));
    // A distance near zero shows that the replay began a new race instead of resuming the finished
    // one.
    EXPECT_LT(game.race().getDist(Type::PLAYER), 2);
    ASSERT_TRUE(game.tapButton("button_exit.png"));
    ASSERT_TRUE(game.answerAlert(NativeAlert::ButtonType::Return));
    ASSERT_TRUE(game.waitFor(Garage));
    EXPECT_TRUE(showsText(savedRover(0).name));
}

void editTheRover(GameDriver& game) {
    const std::string name = savedRover(0).name;
    ASSERT_TRUE(game.tapButton("button_edit.png"));
    ASSERT_TRUE(game.waitFor(EditRover));
    ASSERT_TRUE(game.placeWheel(game.ovalAroundEngine().at(90)));
    game.tap(middleOf(*findOnScreen("name_area.png")));
    game.type(" II");
    ASSERT_TRUE(game.tapButton("button_back.png"));
    ASSERT_TRUE(game.waitFor(Garage));
    EXPECT_TRUE(showsText(name + " II"));
    // Four wheels from the build and the one just placed.
    EXPECT_EQ(savedRover(0).gears.size(), 5U);
}

void addAndDeleteAnother(GameDriver& game) {
    game.drag({{900, 400}, {600, 400}, {300, 400}});
    ASSERT_TRUE(game.tapButton("button_plus.png"));
    ASSERT_TRUE(game.buildRover(2));
    game.pressBack();
    ASSERT_TRUE(game.waitFor(Garage));
    ASSERT_EQ(game.save().getTarvels().size(), 2U);
    ASSERT_TRUE(game.tapButton("button_trash.png"));
    ASSERT_TRUE(game.answerAlert(NativeAlert::ButtonType::Return));
    ASSERT_EQ(game.save().getTarvels().size(), 1U);
    // The new rover had two wheels, so five here prove that the deletion took that one and kept
    // the first.
    EXPECT_EQ(savedRover(0).gears.size(), 5U);
    EXPECT_TRUE(findLiveButton("button_plus.png"));
}

TEST(PlayThrough, ANewPlayerBuildsRacesEditsAndFindsItAllAgainAfterARestart) {
    // Declared outside the block below, so that the files outlive the first game. The block ends
    // that game before the second one opens the same directory.
    const TempDirectory directory;
    GameOptions options;
    options.writableDirectory = directory.path();
    RoverRecord rover;
    int coins = 0;
    int best = 0;
    {
        GameDriver game(options);
        for (const auto stage :
             {buildFirstRover, raceWithABoost, replayAndQuit, editTheRover, addAndDeleteAnother}) {
            // A failed assertion only leaves the stage it is in. This check stops the whole test,
            // as later stages cannot run from the wrong screen.
            ASSERT_NO_FATAL_FAILURE(stage(game));
        }
        ASSERT_TRUE(game.tapButton("button_home.png"));
        ASSERT_TRUE(game.waitFor(Menu));
        game.run(10);
        rover = savedRover(0);
        coins = game.save().getCoins();
        best = game.save().getBest();
    }

    GameDriver game(options);
    EXPECT_TRUE(showsText(std::to_string(best) + " m"));
    EXPECT_TRUE(showsText(std::to_string(coins)));
    ASSERT_TRUE(game.enterGarage());
    EXPECT_TRUE(showsText(rover.name));
    EXPECT_EQ(savedRover(0), rover);
    ASSERT_TRUE(game.startRace());
    // The first race of a new player opened on a tutorial, while this one has to go straight to
    // driving.
    EXPECT_EQ(game.state(), Racing) << "no tutorial shows twice";
}

TEST(PlayThrough, AFirstMultiplayerRaceShowsItsTutorialsAndSettlesTheCups) {
    GameDriver game(veteranGame());
    // Setting these flags makes the two multiplayer tutorials due again in a save that is
    // otherwise experienced.
    game.save().setTutorialMP(true);
    game.save().setTutorialMPGameOver(true);
    const int cups = game.save().getCups();

    ASSERT_TRUE(game.startRace(RaceMode::Multiplayer));
    EXPECT_TRUE(findOnScreen("tutorial_mp.png"));
    ASSERT_TRUE(game.dismissTutorial());
    ASSERT_TRUE(game.waitFor(Tutorial, 900));
    EXPECT_TRUE(findOnScreen("tutorial_mp_gameover.png"));
    ASSERT_TRUE(game.driveToResults());
    const bool won = showsText("YOU WIN");
    // Exactly one of the two results may be on screen.
    EXPECT_NE(won, showsText("YOU LOSE"));
    game.run(3);
    // The race moves the cups by 30 either way: from 100 to 130 or to 70. The leading spaces
    // belong to the text shown.
    EXPECT_TRUE(showsText("   " + std::to_string(won ? cups + 30 : cups - 30)));
    EXPECT_EQ(game.audio->loops.size(), 0U);

    ASSERT_TRUE(game.tapButton("button_home.png"));
    ASSERT_TRUE(game.waitFor(Menu));
    EXPECT_TRUE(game.enterGarage());
}

}  // namespace
}  // namespace marevane::test
