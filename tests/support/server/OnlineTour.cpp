/*
 * Tours the bank, the sign-in and the leaderboards of a game with a server behind it, then two
 * widgets laid over the menu. The other players are registered before anything else, so that the
 * lists have them when they are opened. Each leg begins and ends on the menu, and the first that
 * fails ends the tour.
 */
#include "support/server/OnlineTour.h"

#include "framework/Look.h"
#include "screens/alert/AlertNode.h"
#include "screens/common/Buttons.h"
#include "screens/debug/TestField.h"
#include "support/FakeDesktop.h"
#include "support/server/Requests.h"

namespace marevane::test {

using namespace engine;

namespace {

constexpr const char* kSocialButton = "button_fb.png";
/// Above every screen, and under the sign-in dialog.
constexpr int kOverScreens = 1000;

struct Friend {
    const char* name;
    const char* country;
    const char* rover;
    int best;
    int cups;
};

/// Players of the social network whom the server knows, so that the friends lists have other faces.
void addFriends(LocalBackend& backend) {
    const Friend friends[] = {{"Bea", "de", "Moon Hopper", 777, 333}, {"Chen", "kr", "Dust Devil", 420, 95}};
    for (const auto& [name, country, rover, best, cups] : friends) {
        Json::Value body = loginBody(std::string("device of ") + name, best, cups);
        // signedRequest is given the finished body, so all fields have to be in it before that
        // call.
        body["dev_country"] = country;
        body["game_custom_field1"] = rover;
        addSocialLogin(body, std::string("token of ") + name, name);
        // Goes directly to the service, so it takes no frames, is not subject to `fate` and does
        // not show up in the backend's `requests`.
        backend.service().handle(signedRequest("login", body));
    }
}

struct Tour {
    OnlineGame& game;
    const TourStop& stop;

    bool see(ScreenState state, const char* screen, float settling = 0.6f) const {
        return stopAt(game, stop, state, screen, settling);
    }

    bool bank() const {
        // The prices can come later than the screen itself, so the stop waits until one of them is
        // shown.
        if (!game.enterBank() || !game.runUntil([] { return findLabel("$0.99") != nullptr; }, 5) ||
            !see(ScreenState::Bank, "bank-prices") || !game.tapText("$3.99") ||
            !game.answerDialog("purchase", "ok") || !see(ScreenState::Bank, "bank-flight", 1)) {
            return false;
        }
        // Lets what the purchase has set off play out before Back is pressed.
        game.run(6);
        game.pressBack();
        return game.waitFor(ScreenState::Menu);
    }

    bool signIn() const {
        if (!game.tapButton(kSocialButton) || !game.awaitDialog("signIn")) return false;
        // The dialog is awaited first, so that it is there to take the typed name.
        game.type("Ada");
        return tapDialogButton(game, "ok") && game.runUntil([] { return !OnlineGame::isLoading(); }, 5);
    }

    bool leaderboards() const {
        if (!game.tapButton("button_leaderboard.png") ||
            !see(ScreenState::Leaderboard, "leaderboards-global", 2)) {
            return false;
        }
        // The tab is found by its text and tapped at the middle of the label, not looked up as a
        // button.
        for (const Node* tab : findLabels("Friends")) game.tap(middleOf(*tab));
        if (!see(ScreenState::Leaderboard, "leaderboards-friends", 2)) return false;
        game.pressBack();
        return game.waitFor(ScreenState::Menu);
    }

    /// Shows `widget` over the menu, on the screens' layer so that the layout checks see it too.
    bool showOverMenu(const Ref<Node>& widget, const char* screen) const {
        // The caller's reference keeps the widget alive after it is taken off again. That happens
        // even when the stop fails, so it cannot linger over a later screen.
        GameDriver::flow().add(widget, kOverScreens);
        // The widget is no screen of its own, so the state stays Menu and only the settling time
        // passes.
        const bool seen = see(ScreenState::Menu, screen);
        widget->removeFromParent();
        return seen;
    }

    bool alert() const {
        const auto alert = AlertNode::create();
        alert->setTitle("Leave the race?");
        alert->setText(
            "The diamonds that you have collected in this run will be lost, and your rover goes back "
            "to the garage.");
        return showOverMenu(alert, "alert");
    }

    bool tuningRows() const {
        const float height = visibleSize().height;
        const auto rows = Node::create();
        // Added before the rows so that they lie on top of it.
        rows->add(at(visibleCenter(), makeFill(visibleSize(), kDarkTeal)));
        const Ref<Node> fields[] = {
            TestField<int>::create(30, "speed", "Speed"),
            TestField<float>::create(0.3f, "friction", "Friction"),
            TestField<bool>::create(true, "music", "Music"),
            TestField<std::string>::create("Moon Hopper", "rover", "Rover"),
            TestField<char>::create('M', "key", "Key"),
        };
        // Five rows share the height with six equal gaps: at a height of 720 the pitch is 120, and
        // the rows sit at 600, 480, 360, 240 and 120, from the top down.
        const float pitch = height / (std::size(fields) + 1);
        for (std::size_t index = 0; index < std::size(fields); ++index) {
            rows->add(fields[index])->setPosition({0, height - pitch * static_cast<float>(index + 1)});
        }
        return showOverMenu(rows, "tuning-rows");
    }
};

}  // namespace

bool tourOnlineScreens(OnlineGame& game, const TourStop& stop) {
    addFriends(*game.backend);
    // Both numbers lie between those of the two friends, 650 between 777 and 420 and 240 between
    // 333 and 95, so the player ranks between them by either.
    game.save().setBest(650);
    game.save().setCups(240);
    const Tour tour{game, stop};
    return game.waitFor(ScreenState::Menu) && tour.bank() && tour.signIn() && tour.leaderboards() &&
           tour.alert() && tour.tuningRows();
}

}  // namespace marevane::test
