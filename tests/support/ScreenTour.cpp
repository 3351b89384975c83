/*
 * Drives a game through its screens in one fixed sequence and calls the stop at each of them. A
 * leg is a chain of steps joined by &&, so the first step that fails ends the whole tour. The legs
 * depend on their order, since each starts on the screen where the one before has left the game.
 * stopAt is the step they share: wait for a state, let time pass, call the stop.
 */
#include "support/ScreenTour.h"

#include "framework/platform/JavaService.h"
#include "framework/platform/SocialKit.h"
#include "screens/garage/SelectionManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace marevane::test {

using namespace engine;

namespace {

struct Tour {
    GameDriver& game;
    const TourStop& stop;

    bool see(ScreenState state, const char* screen, float settling = 0.6f) const {
        return stopAt(game, stop, state, screen, settling);
    }

    bool seeTutorial(const char* screen) const {
        // The popup is dismissed only after the stop has seen it, so on success the next step
        // starts behind it.
        return see(ScreenState::Tutorial, screen, 1.1f) && game.dismissTutorial();
    }

    bool detour(const char* button, ScreenState state, const char* screen) const {
        // Read before the tap, since the state changes with it. Back must then lead to this very
        // state, which lets the same detour start from the menu or the garage.
        const ScreenState origin = game.state();
        if (!game.tapButton(button) || !see(state, screen)) return false;
        game.pressBack();
        return game.waitFor(origin);
    }

    bool menu() const {
        return see(ScreenState::Menu, "menu", 3) && detour("LEVEL", ScreenState::LevelStats, "level") &&
               detour("COIN", ScreenState::Bank, "bank") &&
               detour("button_leaderboard.png", ScreenState::Leaderboard, "leaderboards");
    }

    bool workshop() const {
        return game.tapButton("button_play.png") && seeTutorial("tutorial-creation") &&
               see(ScreenState::NewRover, "editor-empty") && game.buildRover() &&
               see(ScreenState::NewRover, "editor", 1.1f) && game.tapButton("button_back.png") &&
               see(ScreenState::Garage, "garage") &&
               detour("button_edit.png", ScreenState::EditRover, "editor-again");
    }

    bool singlePlayer() const {
        // These two are shown by hand, since the track decides when they would come.
        game.save().setTutorialDiamond(false);
        game.save().setTutorialCheckpoint(false);
        if (!game.startRace() || !seeTutorial("tutorial-race")) return false;
        // Called once the race tutorial has been seen and dismissed, so that the next wait for the
        // Tutorial state is for this popup.
        TutorialManager::getInstance().showTutorialDiamond();
        if (!seeTutorial("tutorial-diamond")) return false;
        TutorialManager::getInstance().showTutorialCheckpoint();
        return seeTutorial("tutorial-checkpoint") && see(ScreenState::Racing, "race", 3) &&
               game.tapButton("icon_boost_3.png") && see(ScreenState::Racing, "race-boost", 1.5f) &&
               game.driveToOffer() && see(ScreenState::ContinueOffer, "offer") &&
               game.tapButton("popup_close.png") && seeTutorial("tutorial-results") && results("results");
    }

    bool results(const char* screen) const {
        // The level screen may or may not come before the results. It is looked for just once, so
        // nine seconds pass first to give it time to appear.
        game.run(9);
        if (game.state() == ScreenState::LevelStats) game.pressBack();
        return see(ScreenState::GameOver, screen, 5);
    }

    bool multiplayer() const {
        cacheOpponent();
        // The leg before ends on the results, and this race is started from the garage, so the
        // game goes there first.
        return game.tapButton("button_garage.png") && game.waitFor(ScreenState::Garage) &&
               game.startRace(RaceMode::Multiplayer) && seeTutorial("tutorial-duel") &&
               see(ScreenState::Racing, "duel", 4) && game.waitFor(ScreenState::Tutorial, 900) &&
               seeTutorial("tutorial-duel-results") && results("duel-results");
    }

    /// The overlay of a social login, which lifts once the login is over or has been given up.
    bool loading() const {
        // A social network that takes the request and is slow to answer it.
        game.java->defineStatic(kSocialKitService.instanceGetter(),
                                [](const JavaArguments&) { return JavaObject(std::make_shared<int>()); });
        // Takes the login and reports nothing back, so the overlay stays up until the result is
        // delivered by hand below.
        game.java->define(kSocialKitService.method("login", "(Ljava/lang/String;)V"),
                          [](const JavaArguments&) { return JavaValue{}; });
        if (!game.tapButton("button_fb.png")) return false;
        game.run(0.6f);
        stop("menu-loading");
        // A failed login with an empty token ends the wait. The leg succeeds only if the spinner
        // is gone 0.2 seconds, or twelve frames, later.
        SocialKit::receiveLoginResult(false, "");
        game.run(0.2f);
        return !findOnScreen("spinner_w.png");
    }

    /// With the longest numbers that a player will see.
    bool veteran() const {
        // The save is changed while the game is still on the results, so the menu opens with these
        // numbers already in place.
        game.save().setCoins(123456);
        game.save().setCups(4321);
        game.save().setBest(12345);
        game.save().addScore(CustomSaveData::kScoreAtLastLevel);
        // The overlay is checked while the menu is open, between its stop and the way into the
        // garage.
        if (!game.tapButton("button_home.png") || !see(ScreenState::Menu, "menu-veteran") || !loading() ||
            !game.enterGarage()) {
            return false;
        }
        // A drag of 800 to the left, from x = 1000 to x = 200, turns the garage to its next page.
        game.drag({{1000, 400}, {200, 400}});
        return see(ScreenState::Garage, "garage-add", 1) && fullGarage();
    }

    /// A rover with every wheel it may have, and a garage with every rover it may hold.
    bool fullGarage() const {
        if (!game.tapButton("button_plus.png") || !game.buildRover(8)) return false;
        game.run(1.1f);
        stop("editor-full");
        if (!game.tapButton("button_back.png") || !see(ScreenState::Garage, "garage-two")) return false;
        if (!detour("LEVEL", ScreenState::LevelStats, "level-garage")) return false;

        const auto rover = game.save().getTarvels().front();
        while (rover && savedRoverCount() < kMaxRovers) game.save().addRover(*rover);
        // The rovers were added to the save behind the open garage, so it is left for the menu and
        // entered anew.
        if (!game.tapButton("button_home.png") || !game.waitFor(ScreenState::Menu) || !game.enterGarage()) {
            return false;
        }
        // One drag fewer than there are rovers leads from the first page to the last: four rovers
        // would take three drags.
        for (int page = 1; page < kMaxRovers; ++page) {
            game.drag({{1000, 400}, {200, 400}});
            game.run(1);
        }
        return see(ScreenState::Garage, "garage-full", 1);
    }
};

}  // namespace

bool stopAt(GameDriver& game, const TourStop& stop, ScreenState state, const char* screen, float settling) {
    // When the state does not come within the limit of 60, the stop is not called, so nothing is
    // recorded under this name. A state that may take longer has to be awaited by the caller
    // first, as the duel does with its limit of 900.
    if (!game.waitFor(state, 60)) return false;
    game.run(settling);
    stop(screen);
    return true;
}

bool tourScreens(GameDriver& game, const TourStop& stop) {
    const Tour tour{game, stop};
    return tour.menu() && tour.workshop() && tour.singlePlayer() && tour.multiplayer() && tour.veteran();
}

}  // namespace marevane::test
