/*
 * Drives the whole game through GameDriver and checks where the flow of screens ends up: the state
 * reached, the screens still open and what was saved. The tests take a route with calls such as
 * enterGarage, startRace and driveToResults and then disturb it with a back press, a tap or a late
 * answer to an alert. Alerts stay open until answerAlert is called, which lets a dialog outlive
 * the screen or race that opened it. The login test swaps in its own HTTP client to count what the
 * same routes send.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "framework/services/Utils.h"
#include "race/Collision.h"
#include "race/vehicle/Player.h"
#include "screens/common/Layout.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;
using enum ScreenState;

// Return carries the destructive answer in both dialogs, so kEndGame and kYes are the same button
// under two names.
constexpr auto kPlayOn = NativeAlert::ButtonType::Cancel;
constexpr auto kEndGame = NativeAlert::ButtonType::Return;
constexpr auto kYes = NativeAlert::ButtonType::Return;

/// The screens that the flow's fields point at.
std::string openScreens() {
    // The names come in the fixed order of the notes below, not in the order of opening, with one
    // space between them. Results over a race read "hud results", and with none of these screens
    // open the string is empty.
    const UIManager& flow = GameDriver::flow();
    std::string names;
    const auto note = [&](const auto& screen, const char* name) {
        if (screen) names += names.empty() ? name : std::string(" ") + name;
    };
    note(flow.menu, "menu");
    note(flow.garage, "garage");
    note(flow.editor, "editor");
    note(flow.hud, "hud");
    note(flow.continuePopup, "offer");
    note(flow.results, "results");
    note(flow.bank, "bank");
    note(flow.leaderboard, "leaderboard");
    note(flow.levelStats, "level");
    return names;
}

/// A short race: a rover without wheels is stuck at once.
GameOptions withWheellessRover() {
    // The hook fills the save before the launch, with Sledge as the rover that the races use. The
    // cached opponent is for the test that starts a multiplayer race with these options.
    GameOptions options;
    options.beforeLaunch = [](TestEngine&) {
        makeVeteran(0);
        GameDriver::save().addRover(Oval{}.record("Sledge", 0));
        cacheOpponent();
    };
    return options;
}

// Notes the state, the open screens and the height of the flow, visits one side screen and expects
// all three to be as before. A failed ASSERT returns from this helper only, so the calling test
// goes on; the trace then tells which button was meant.
void visitAndReturn(GameDriver& game, const char* button, ScreenState visited) {
    SCOPED_TRACE(button);
    const ScreenState origin = game.state();
    const std::string screens = openScreens();
    const float y = game.flow().getPositionY();
    ASSERT_TRUE(game.tapButton(button));
    ASSERT_TRUE(game.waitFor(visited));
    game.run(0.5f);
    // The second press comes while the side screen is already closing. It must not be passed on to
    // the screen below and close that too.
    game.pressBack();
    game.pressBack();
    ASSERT_TRUE(game.waitFor(origin));
    game.step();
    EXPECT_EQ(openScreens(), screens);
    // Compared exactly, since a slide that ends a fraction off would add up over several visits.
    EXPECT_EQ(game.flow().getPositionY(), y);
    EXPECT_TRUE(findLiveButton(button));
}

// One driver visits the side screens from the menu, the garage and the results in turn, so
// anything a visit leaves behind also shows in the later ones. The results lie over the HUD, and a
// visit from there has to bring both back.
TEST(Flow, SideScreensLeadBackToWhereTheyWereOpenedOnAnyScreenShape) {
    GameOptions options = withWheellessRover();
    options.frameSize = {1366, 769};  // Its height in points is no round number.
    GameDriver game(options);
    visitAndReturn(game, "COIN", Bank);
    visitAndReturn(game, "LEVEL", LevelStats);
    visitAndReturn(game, "button_leaderboard.png", Leaderboard);

    ASSERT_TRUE(game.enterGarage());
    visitAndReturn(game, "COIN", Bank);
    visitAndReturn(game, "LEVEL", LevelStats);
    visitAndReturn(game, "button_edit.png", EditRover);

    ASSERT_TRUE(game.startRace());
    EXPECT_EQ(openScreens(), "hud");
    ASSERT_TRUE(game.driveToResults());
    EXPECT_EQ(openScreens(), "hud results");
    visitAndReturn(game, "COIN", Bank);
    visitAndReturn(game, "LEVEL", LevelStats);
    visitAndReturn(game, "button_leaderboard.png", Leaderboard);
}

// The back press starts the way to the garage and the tap follows in the same moment, while the
// results are still there. The two seconds at the end give a wrongly opened screen time to show up
// next to the garage.
TEST(Flow, TheResultsTakeNoTapOnTheWayToTheGarage) {
    GameDriver game(withWheellessRover());
    ASSERT_TRUE(game.startRace());
    ASSERT_TRUE(game.driveToResults());
    game.pressBack();
    game.tap(topLeft());
    ASSERT_TRUE(game.waitFor(Garage));
    game.run(2);
    EXPECT_EQ(openScreens(), "garage");
}

// Without custom points there is no opponent to launch against. The tap on the edit button proves
// that the garage took its buttons back after the first failure, and the live single-player button
// proves the same for the editor after the second.
TEST(Flow, AMultiplayerLaunchWithoutAnOpponentGivesTheButtonsBack) {
    GameDriver game(veteranGame());
    game.save().setCustomPoints({});
    ASSERT_TRUE(game.enterGarage());
    ASSERT_TRUE(game.tapButton("button_multi.png"));
    ASSERT_TRUE(game.tapButton("button_edit.png"));
    ASSERT_TRUE(game.tapButton("button_multi.png"));
    EXPECT_EQ(game.state(), EditRover);
    EXPECT_TRUE(findLiveButton("button_single.png"));
}

TEST(Flow, AReloadWaitsForTheSlideAndSavesTheEditorsRover) {
    GameDriver game(veteranGame(0));
    ASSERT_TRUE(game.enterGarage());
    ASSERT_TRUE(game.tapButton("button_plus.png"));
    ASSERT_TRUE(game.buildRover());
    // With false the reload must not close the editor: a second later the new rover is still being
    // built.
    game.flow().reloadData(false);
    game.run(1);
    EXPECT_EQ(game.state(), NewRover);

    game.flow().reloadData(true);
    game.run(0.5f);
    // This call falls into the slide that the previous one started. It has to wait for the end of
    // the slide, or two garages would be built.
    game.flow().reloadData(true);
    ASSERT_TRUE(game.waitFor(Garage));
    // Time for the waiting reload to take place after the garage has been reached, so that the
    // checks below see its result.
    game.run(0.1f);
    EXPECT_EQ(openScreens(), "garage");
    // A single selection manager means a single garage. The save began without rovers, so a size
    // of 1 also shows that the two reloads stored the editor's rover once and not twice.
    EXPECT_EQ(nodesOnScreen([](Node& node) { return node.getName() == "SELECTION_MANAGER"; }).size(), 1U);
    EXPECT_EQ(game.save().getTarvels().size(), 1U);
}

TEST(Flow, TheTerrainStaysInViewBehindTheMenu) {
    GameDriver game;
    // Six checks 15 seconds apart cover a minute and a half of the menu, long enough for a
    // drifting view to lose the ground.
    for (int check = 0; check < 6; ++check) {
        game.run(15);
        std::vector<Vec2> hits;
        // A vertical ray through the middle of the view, from its upper edge to below the lower
        // one. The hit with the greatest y is the surface, which has to stay under 500.
        Utils::rayCast({640, 720}, {640, -100}, hits, BodyTag::kTerrain);
        ASSERT_FALSE(hits.empty());
        EXPECT_LT(std::ranges::max(hits, {}, &Vec2::y).y, 500);
    }
}

/// Fails every request a frame later, as with no network, and counts the logins.
struct LoginCounter : HttpClient {
    // Counts the request before passing it on and wraps the callback to count it off again. The
    // wrapper keeps a pointer to this object, which therefore has to outlive the requests.
    void send(HttpRequest request, Callback callback) override {
        logins += request.url.ends_with("/1/login") ? 1 : 0;
        ++pending;
        offline.send(std::move(request),
                     [this, callback = std::move(callback)](const HttpResponse& response) {
                         // Counted off before the callback runs, so a request that the callback
                         // sends is added to a correct number and keeps pending above zero.
                         --pending;
                         callback(response);
                     });
    }

    OfflineHttpClient offline;
    // Requests still without an answer. The test waits for zero before it reads the logins.
    int pending = 0;
    // Runs on for the whole life of the game, launch included, so only the difference between two
    // readings tells what an event has sent.
    int logins = 0;
};

// Each case starts a game of its own. The first way brings it to the starting point, the number of
// logins is noted once all requests are answered, then the second way performs the event and the
// difference is compared.
TEST(Flow, ProgressIsSentOnTheEventsThatChangeItAndNotOnMereMoves) {
    using Way = std::function<void(GameDriver&)>;
    const Way onTheMenu = [](GameDriver&) {};
    const Way toGarage = [](GameDriver& game) { ASSERT_TRUE(game.enterGarage()); };
    const Way toRace = [](GameDriver& game) { ASSERT_TRUE(game.startRace()); };
    const Way toResults = [](GameDriver& game) {
        ASSERT_TRUE(game.startRace());
        ASSERT_TRUE(game.driveToResults());
    };
    const Way toNewRover = [](GameDriver& game) {
        ASSERT_TRUE(game.enterGarage());
        // The save holds one rover, so a drag to the left turns to the second page, where the plus
        // button is.
        game.drag({{900, 400}, {600, 400}, {300, 400}});
        ASSERT_TRUE(game.tapButton("button_plus.png"));
        ASSERT_TRUE(game.buildRover());
    };
    const Way toEditor = [](GameDriver& game) {
        ASSERT_TRUE(game.enterGarage());
        ASSERT_TRUE(game.tapButton("button_edit.png"));
        ASSERT_TRUE(game.waitFor(EditRover));
    };
    // Wraps another way and ends it with a tap into the name field, which has the focus when the
    // event types. The way is captured by copy because the returned closure is called long after
    // this call has ended.
    const auto typingTheName = [](Way reach) {
        return [reach](GameDriver& game) {
            // A fatal failure inside the inner way returns from that way only. This macro passes
            // it on, so the search for the field does not run on the wrong screen.
            ASSERT_NO_FATAL_FAILURE(reach(game));
            const Node* field = findOnScreen("name_area.png");
            ASSERT_TRUE(field);
            game.tap(middleOf(*field));
        };
    };
    // Keeps the bare pointer to the button's name, so it must be given string literals or other
    // text that lives as long as the cases.
    const auto tapAndWait = [](const char* button, ScreenState arrival) {
        return [button, arrival](GameDriver& game) {
            ASSERT_TRUE(game.tapButton(button));
            ASSERT_TRUE(game.waitFor(arrival));
        };
    };
    const Way endTheRace = [](GameDriver& game) {
        ASSERT_TRUE(game.tapButton("button_exit.png"));
        ASSERT_TRUE(game.answerAlert(kEndGame));
        ASSERT_TRUE(game.waitFor(Garage));
    };
    const Way deleteTheRover = [](GameDriver& game) {
        ASSERT_TRUE(game.tapButton("button_trash.png"));
        ASSERT_TRUE(game.answerAlert(kYes));
    };
    const Way rename = [](GameDriver& game) { game.type("X"); };

    // The pairs to compare: renaming a saved rover sends a login while naming a new one sends
    // none, and leaving the editor sends one while a launch from it sends none although it saves
    // the rover.
    const struct {
        const char* event;
        Way reach;
        Way act;
        int logins;
    } cases[] = {
        {"home from the results", toResults, tapAndWait("button_home.png", Menu), 1},
        {"back to the garage from the results", toResults, tapAndWait("button_garage.png", Garage), 1},
        {"back to the garage from a race", toRace, endTheRace, 1},
        {"back from the editor with a new rover", toNewRover, tapAndWait("button_back.png", Garage), 1},
        {"back from the editor with an edited rover", toEditor, tapAndWait("button_back.png", Garage), 1},
        {"deleting a rover", toGarage, deleteTheRover, 1},
        {"renaming a saved rover", typingTheName(toEditor), rename, 1},
        {"opening the leaderboards", onTheMenu, tapAndWait("button_leaderboard.png", Leaderboard), 1},
        {"menu to garage", onTheMenu, toGarage, 0},
        {"garage to menu", toGarage, tapAndWait("button_home.png", Menu), 0},
        {"a launch from the garage", toGarage, toRace, 0},
        {"a launch from the editor, which saves the rover", toEditor, toRace, 0},
        {"naming a new rover", typingTheName(toNewRover), rename, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.event);
        // Declared before the driver and so destroyed after it, which keeps the counter alive for
        // callbacks that are still waiting when the game goes down.
        const auto backend = std::make_shared<LoginCounter>();
        GameOptions options = withWheellessRover();
        options.http = backend;
        GameDriver game(options);
        // A login still under way would refuse the next one.
        const auto settle = [&] {
            // Gives up after five seconds. The extra frame that follows lets the game act on the
            // last answer before the next step.
            ASSERT_TRUE(game.runUntil([&] { return backend->pending == 0; }, 5));
            game.step();
        };
        ASSERT_NO_FATAL_FAILURE(test.reach(game));
        ASSERT_NO_FATAL_FAILURE(settle());
        const int before = backend->logins;
        ASSERT_NO_FATAL_FAILURE(test.act(game));
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(backend->logins - before, test.logins);
    }
}

// The loop stays in one race, so the second round also shows that the first answer really resumed
// it.
TEST(QuitDialog, PausesASinglePlayerRaceUntilAnyAnswerButEndGame) {
    GameDriver game(veteranGame());
    ASSERT_TRUE(game.startRace());
    for (const auto answer : {kPlayOn, NativeAlert::ButtonType::Other}) {
        game.run(1);
        // Two presses in a row must open one dialog only, which the count of open alerts checks.
        game.pressBack();
        game.pressBack();
        ASSERT_EQ(game.phone->openAlerts.size(), 1U);
        const Vec2 spot = game.race().player->getPosition();
        // Twenty seconds with an open dialog must not move the rover at all, hence the exact
        // comparison of its position.
        game.run(20);
        EXPECT_EQ(game.race().player->getPosition(), spot);
        ASSERT_TRUE(game.answerAlert(answer));
        EXPECT_EQ(game.state(), Racing);
    }
}

// The second back press opens another dialog after the race has ended but before the garage is
// there. Neither answer to it may change the garage, and a new race must still start.
TEST(QuitDialog, EndGameBooksTheRaceAndALaterDialogLeavesTheGarageAlone) {
    for (const auto lateAnswer : {kPlayOn, kEndGame}) {
        GameDriver game(veteranGame());
        ASSERT_TRUE(game.startRace());
        game.run(4);
        game.pressBack();
        ASSERT_TRUE(game.answerAlert(kEndGame));
        EXPECT_GT(game.save().getBest(), 0);

        game.pressBack();
        ASSERT_TRUE(game.waitFor(Garage));
        ASSERT_TRUE(game.answerAlert(lateAnswer));
        EXPECT_EQ(game.state(), Garage);
        EXPECT_EQ(openScreens(), "garage");
        EXPECT_TRUE(game.startRace());
    }
}

// The dialog opens before the tutorial does and is answered while the tutorial shows. The tutorial
// must stay until it is dismissed, whichever answer was given.
TEST(QuitDialog, OpenedDuringTheLaunchItLeavesTheTutorialToBeDismissed) {
    for (const auto answer : {kPlayOn, kEndGame}) {
        GameDriver game(veteranGame());
        game.save().setTutorialSP(true);
        ASSERT_TRUE(game.enterGarage());
        ASSERT_TRUE(game.tapButton("button_single.png"));
        game.pressBack();
        ASSERT_TRUE(game.waitFor(Tutorial));
        ASSERT_TRUE(game.answerAlert(answer));
        EXPECT_EQ(game.state(), Tutorial);
        ASSERT_TRUE(game.dismissTutorial());
        EXPECT_FALSE(findOnScreen("tutorial_sp.png"));
        game.run(2);
        // The answer takes effect after the tutorial: kPlayOn leads into the race, kEndGame ends
        // it and leads back to the garage.
        EXPECT_EQ(game.state(), answer == kPlayOn ? Racing : Garage);
    }
}

// All launches use the same driver, so an answer left over from one of them would end a later one
// too early.
TEST(QuitDialog, EndGameDuringTheLaunchEndsTheRaceOnceItHasStarted) {
    GameDriver game(veteranGame());
    ASSERT_TRUE(game.enterGarage());
    for (const char* button : {"button_single.png", "button_multi.png"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(game.tapButton(button));
        game.pressBack();
        ASSERT_TRUE(game.answerAlert(kEndGame));
        ASSERT_TRUE(game.waitFor(Garage, 5));
        EXPECT_EQ(openScreens(), "garage");
    }

    // The last answer counts, and no earlier one reaches into this race.
    ASSERT_TRUE(game.tapButton("button_single.png"));
    for (const auto answer : {kEndGame, kPlayOn}) {
        game.pressBack();
        ASSERT_TRUE(game.answerAlert(answer));
    }
    game.run(5);
    EXPECT_EQ(game.state(), Racing);
}

// The dialog opened on the way out of the first race stays unanswered and is joined by one from
// the second race. The older one is answered first: its kPlayOn must leave the new race paused,
// and only the answer to the newer one resumes it.
TEST(QuitDialog, AnOldDialogDoesNotResumeWhatANewOnePaused) {
    GameDriver game(veteranGame());
    ASSERT_TRUE(game.startRace());
    game.pressBack();
    ASSERT_TRUE(game.answerAlert(kEndGame));
    game.pressBack();
    ASSERT_TRUE(game.waitFor(Garage));
    ASSERT_TRUE(game.startRace());
    game.pressBack();

    ASSERT_TRUE(game.answerAlert(kPlayOn));
    EXPECT_EQ(game.state(), QuitConfirmation);
    ASSERT_TRUE(game.answerAlert(kPlayOn));
    EXPECT_EQ(game.state(), Racing);
}

// The back press and the exit button open one dialog each, and the race runs to its results behind
// them. One is answered on the results, the other on the level screen, and neither answer may
// change the screen.
TEST(QuitDialog, AMultiplayerRaceRunsOnAndALateEndGameCostsNothingMore) {
    GameDriver game(withWheellessRover());
    ASSERT_TRUE(game.startRace(RaceMode::Multiplayer));
    game.pressBack();
    ASSERT_TRUE(game.tapButton("button_exit.png"));
    ASSERT_TRUE(game.driveToResults());
    // Read once the results are open, when the race has been booked, so a second charge by a late
    // answer would show as a difference.
    const int cups = game.save().getCups();

    ASSERT_TRUE(game.answerAlert(kEndGame));
    game.run(2);
    EXPECT_EQ(game.state(), GameOver);
    ASSERT_TRUE(game.tapButton("LEVEL"));
    ASSERT_TRUE(game.answerAlert(kEndGame));
    EXPECT_EQ(game.state(), LevelStats);
    EXPECT_EQ(game.save().getCups(), cups);
}

// Asks on one page and answers on the next, then asks in the garage and answers in the editor. All
// three rovers must survive both, and only a question answered in its place deletes one.
TEST(DeleteDialog, DeletesOnlyTheRoverThatItAskedAbout) {
    GameDriver game(veteranGame(3));
    ASSERT_TRUE(game.enterGarage());
    ASSERT_TRUE(game.tapButton("button_trash.png"));
    game.drag({{900, 400}, {300, 400}});
    ASSERT_TRUE(game.answerAlert(kYes));

    ASSERT_TRUE(game.tapButton("button_trash.png"));
    ASSERT_TRUE(game.tapButton("button_edit.png"));
    ASSERT_TRUE(game.answerAlert(kYes));
    ASSERT_TRUE(game.tapButton("button_back.png"));
    ASSERT_EQ(game.save().getTarvels().size(), 3U);

    ASSERT_TRUE(game.tapButton("button_trash.png"));
    ASSERT_TRUE(game.answerAlert(kYes));
    // Entries count from 0 and pages from 1. Rover 2 was deleted from entry 1, so Rover 3 has
    // moved up into it.
    EXPECT_EQ(game.save().getTarvels().at(1).value_or(RoverRecord{}).name, "Rover 3");
    EXPECT_EQ(game.flow().selectedPage, 3);
}

// The tap on the level button and the first back press both come as soon as the tutorial is there
// and must do nothing. A second later the same back press dismisses it.
TEST(Tutorial, IgnoresEarlyTapsAndKeepsThemFromTheButtonsBehind) {
    GameDriver game;
    ASSERT_TRUE(game.tapButton("button_play.png"));
    ASSERT_TRUE(game.waitFor(Tutorial));
    game.tap(middleOf(*findLiveButton("LEVEL")));
    game.pressBack();
    game.run(1);
    EXPECT_EQ(game.state(), Tutorial);
    game.pressBack();
    EXPECT_TRUE(game.waitFor(NewRover));
}

// The tutorial flags stay behind when the progress is restored from a backup.
TEST(Tutorial, OfCreationHarmsNoRoverThatIsAlreadyThere) {
    // With 2 rovers the tutorial leads to a third, which is then raced from page 3. With 5 there
    // is no room for another, so no tutorial has to be dismissed and the race starts from page 1.
    for (const int rovers : {2, 5}) {
        GameDriver game(veteranGame(rovers));
        game.save().setTutorialCreation(true);
        ASSERT_TRUE(game.tapButton("button_play.png"));
        if (rovers < 5) {
            ASSERT_TRUE(game.dismissTutorial());
            ASSERT_TRUE(game.buildRover());
        }
        ASSERT_TRUE(game.startRace());
        EXPECT_EQ(game.flow().selectedPage, rovers < 5 ? 3 : 1);
        // 2 rovers become 3, while 5 stay 5 because of the limit.
        EXPECT_EQ(std::ssize(game.save().getTarvels()), std::min(rovers + 1, 5));
    }
}

}  // namespace
}  // namespace marevane::test
