/*
 * Opens the leaderboards in a game that talks to a local backend and checks the rankings, the tabs
 * for friends and the social login with its loading overlay. Most tests sign in through the helper
 * signIn, either on the menu or on the leaderboards, and then look at what both panels show. The
 * others feed in a lost login or odd entries and expect the screen to stay usable.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Sprite.h"
#include "framework/data/Json.h"
#include "framework/services/KVSprite.h"
#include "support/server/OnlineGame.h"
#include "support/server/Requests.h"

namespace marevane::test {
namespace {

using namespace engine;

constexpr const char* kLogin = "button_fb.png";

bool enterLeaderboards(GameDriver& game) {
    return game.tapButton("button_leaderboard.png") && game.waitFor(ScreenState::Leaderboard);
}

bool leave(GameDriver& game) {
    return game.tapButton("button_back.png") && game.waitFor(ScreenState::Menu);
}

/// The tab of that name on both panels.
void selectTabs(OnlineGame& game, const char* caption) {
    // The labels are collected before the first tap, so a change that the tap causes does not
    // disturb the loop.
    for (const Node* label : findLabels(caption)) game.tap(middleOf(*label));
}

// The overlay must be up while the dialog is open and gone within five seconds of the answer. True
// means only that it has lifted, which also holds for "cancel"; whether the player is signed in is
// for the caller to check.
bool signIn(OnlineGame& game, const char* button) {
    if (!game.tapButton(kLogin) || !game.awaitDialog("signIn") || !game.isLoading()) return false;
    game.type("Ada");
    return tapDialogButton(game, button) && game.runUntil([] { return !OnlineGame::isLoading(); }, 5);
}

std::size_t picturesShown(std::string_view name) {
    const auto shows = [name](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && sprite->getPictureName() == name;
    };
    return nodesOnScreen(shows).size();
}

std::size_t downloadedPortraits() {
    const auto isDownloaded = [](Node& node) {
        const auto* sprite = dynamic_cast<KVSprite*>(&node);
        // A downloaded picture is named by its full path, a bundled one by a bare file name.
        return sprite && sprite->getPictureName().starts_with('/');
    };
    return nodesOnScreen(isDownloaded).size();
}

TEST(Leaderboards, ShowFreshRankingsWithThePlayerInView) {
    OnlineGame game;
    game.save().setBest(200);
    ASSERT_TRUE(enterLeaderboards(game));
    EXPECT_TRUE(showsText("4830 m") && showsText("860"));
    // Each of the two panels has its own first and third place, so every label is expected twice.
    EXPECT_EQ(findLabels(" 1. ").size(), 2u);
    EXPECT_EQ(findLabels("3. ").size(), 2u);
    EXPECT_EQ(picturesShown("ES.png"), 2u);

    const auto own = findLabels("Rover 1");
    ASSERT_EQ(own.size(), 2u);
    // Y grows upwards, so the player's row has to lie below the tabs.
    for (const Node* name : own) EXPECT_LT(middleOf(*name).y, middleOf(*findLabel("Global")).y);
    EXPECT_TRUE(showsText("200 m"));
}

TEST(Leaderboards, SigningInThereBringsTheFriendsAndTakesEveryLoginButton) {
    OnlineGame game;
    Json::Value bea = loginBody("another-device", 777, 333);
    addSocialLogin(bea, "a-token", "Bea");
    // Puts a friend into the backend directly, before the game asks for any ranking.
    ASSERT_EQ(game.backend->service().handle(signedRequest("login", bea)).status, 200);

    ASSERT_TRUE(enterLeaderboards(game));
    EXPECT_FALSE(findLiveButton(kLogin));
    selectTabs(game, "Friends");
    EXPECT_EQ(findLabels("Log in with facebook").size(), 2u);

    // A cancelled login must leave everything in place for a second try.
    ASSERT_TRUE(signIn(game, "cancel"));
    EXPECT_TRUE(showsText("Log in with facebook") && findLiveButton(kLogin) &&
                findLiveButton("button_back.png"));
    ASSERT_TRUE(signIn(game, "ok"));
    game.run(1);
    EXPECT_FALSE(showsText("Log in with facebook") || findOnScreen(kLogin));
    EXPECT_EQ(findLabels("Ada - Rover 1").size(), 2u);
    EXPECT_TRUE(showsText("777 m") && showsText("333"));
    // The portraits of two people, the player and Bea, on two panels.
    EXPECT_EQ(downloadedPortraits(), 4u);

    ASSERT_TRUE(leave(game));
    // The menu has a login button of its own, which must have gone as well.
    EXPECT_FALSE(findOnScreen(kLogin));
}

TEST(Leaderboards, SigningInOnTheMenuCountsThereToo) {
    OnlineGame game;
    ASSERT_TRUE(signIn(game, "cancel"));
    EXPECT_TRUE(findLiveButton(kLogin));
    ASSERT_TRUE(signIn(game, "ok"));
    EXPECT_FALSE(findOnScreen(kLogin));
    ASSERT_TRUE(enterLeaderboards(game));
    selectTabs(game, "Friends");
    EXPECT_FALSE(findOnScreen(kLogin));
    EXPECT_EQ(findLabels("Ada - Rover 1").size(), 2u);
}

TEST(Leaderboards, TheMenusOverlayLiftsWhenTheBackendsAnswerIsIgnoredAsTooNew) {
    OnlineGame game;
    Json::Value progress = game.save().getLocalTopToday();
    // Makes the backend's answer count as too new. The login then does not take effect, so its
    // button stays, but the overlay must not stay with it.
    progress["minVersion"] = "99.0";
    game.save().replaceLocalDataWithData(progress);
    ASSERT_TRUE(signIn(game, "ok"));
    EXPECT_TRUE(findLiveButton(kLogin));
    EXPECT_TRUE(game.enterGarage());
}

TEST(Leaderboards, TheOverlayLiftsWhenTheBackendLoginIsLostOrNeverSent) {
    // The first round loses the requests on their way, the second never sends the login. Neither
    // brings an answer that could lift the overlay.
    for (const bool lost : {true, false}) {
        OnlineGame game;
        ASSERT_TRUE(enterLeaderboards(game));
        selectTabs(game, "Friends");
        if (lost) {
            game.backend->fate = [](const HttpRequest&) { return LocalBackend::Fate::RequestLost; };
        } else {
            game.device->persistentId = game.device->advertisingId = "";
        }
        ASSERT_TRUE(signIn(game, "ok")) << lost;
        EXPECT_TRUE(findLiveButton(kLogin));
        EXPECT_TRUE(leave(game));
    }
}

TEST(Leaderboards, AnyEntryDrawsWithinItsRowAndOnlyKnownCountriesHaveAFlag) {
    GameDriver game;
    makeVeteran();
    // Text that is far too long, that is not valid UTF-8, that looks like a format string and that
    // breaks the line.
    const std::string names[] = {std::string(100'000, 'W'), "\xff\xfe\xc3", "%s%n%d", "two\nlines"};
    Json::Value list;
    for (int index = 0; index < 40; ++index) {
        Json::Value& entry = list.append({});
        entry["id"] = index + 1;
        entry["level"] = 1000 - index;
        // Only the first three entries have a country with a flag; the rest alternate between an
        // unknown one and none.
        entry["country"] = index < 3 ? "it" : index % 2 ? "zz" : "";
        entry["custom_field1"] = names[index % std::size(names)];
        entry["custom_field2"] = "true";
    }
    // An entry of the wrong type at the end of the list, which must not keep the others from being
    // shown.
    list.append("no object");
    game.save().setLeaderboardLevel(list);
    game.save().setUsersLevel(list);
    ASSERT_TRUE(enterLeaderboards(game));
    // Three flags on the podium and the same three in the list below it.
    EXPECT_EQ(picturesShown("IT.png"), 6u);

    // Drags the list upwards ten times, so that its rows are reused for later entries with other
    // names, and measures the labels after each turn.
    for (int turn = 0; turn < 10; ++turn) {
        game.drag({{300, 80}, {300, 160}, {300, 240}});
        game.director.draw();
        for (const Node* node : nodesOnScreen([](Node& each) { return dynamic_cast<Label*>(&each); })) {
            // Leaves out the labels in the upper part of the screen, which are not in the rows of
            // the list.
            if (middleOf(*node).y > 500) continue;
            EXPECT_LE(node->getBoundingBox().size.width, 230);
            EXPECT_LE(node->getBoundingBox().size.height, 60);
        }
    }
    // The fourth entry, 1000 - 3, is not on the podium, so its absence proves that the list has
    // scrolled.
    EXPECT_FALSE(showsText("997 m"));
    EXPECT_EQ(picturesShown("IT.png"), 3u) << "only the podium's, since reused rows drop theirs";
}

}  // namespace
}  // namespace marevane::test
