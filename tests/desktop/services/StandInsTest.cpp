#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "desktop/services/Adverts.h"
#include "engine/input/InputDispatcher.h"
#include "framework/data/SaveHelper.h"
#include "framework/platform/FacebookManager.h"
#include "framework/platform/KorvaFWHelper.h"
#include "framework/platform/NDKHelper.h"
#include "framework/platform/NativeAlert.h"
#include "framework/services/Utils.h"
#include "support/FakeDesktop.h"
#include "support/Listener.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Sdk = KorvaFWHelper;

constexpr const char* kPack = "pallamor.marevane.pack02";

class StandInsTest : public testing::Test {
protected:
    StandInsTest() { restart(); }

    // Stands for a new start of the program: emplace destroys the old engine before it builds the
    // next one over the same directory and clock. The listener has to observe before the calls
    // below it, because an unfinished purchase is reported again during them and would otherwise
    // be missed.
    void restart() {
        engine.emplace(TestEngineOptions{.writableDirectory = directory.path(), .clock = clock});
        system = FakeDesktop::install(*engine->java);
        // A new listener has an empty record, so what a test reads after restart() was heard since
        // that start.
        listener = make<Listener>();
        listener->observe({"productPurchased", "failedTransaction", "unityAdsRewardCallback",
                           "unityAdsDidHide", "facebookDidLogin", "facebookDidNotLogin",
                           "facebookDidGetUserData"});
        Sdk::initCallbacks();
        FacebookManager::getInstance();
        Sdk::IAPReady();
        engine->step();
    }

    // A failed assertion leaves only this helper, and the test that called it goes on.
    void tap(std::string_view button) { ASSERT_TRUE(tapDialogButton(*engine, button)) << button; }
    void press(Key key) {
        engine->press(key);
        engine->run(0.1f);
    }
    // The dialog is open as soon as buyProduct returns, so no step is needed before the tap.
    // Without a selector, the outcome shows only in the notifications.
    void buy(const char* button) {
        Sdk::buyProduct(kPack, nullptr, nullptr);
        tap(button);
    }
    // Asks through a Listener of its own, because a reply is also entered in the heard list and
    // would upset the exact lists that the tests compare.
    bool canShowAds() {
        const auto asker = make<Listener>();
        Sdk::canShowAds(asker->selector(), asker.get());
        engine->step();
        return asker->lastReply["canShowAds"].asBool();
    }
    // The cast throws std::bad_any_cast unless the last object is a ValueMap, so call this only
    // after a purchase has been reported.
    Value lastReport() const { return std::any_cast<ValueMap>(listener->lastObject); }
    /// A folder in the file's place stops even root from writing it.
    void block(const char* file) {
        // The inner folder keeps the outer one from being empty, so a plain remove cannot clear
        // the way either.
        std::filesystem::create_directories(directory.path() + file + "/blocked");
    }

    // Members are destroyed in reverse order, so the engine goes before the clock and the
    // directory that it was given.
    TempDirectory directory;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::optional<TestEngine> engine;
    std::shared_ptr<FakeDesktop> system;
    Ref<Listener> listener;
};

// The newest alert lies on top, so the answers run from tag 4 down to tag 1: Escape gives Cancel
// to 4, Enter gives Return to 3, and the two buttons answer 2 and 1.
TEST_F(StandInsTest, AlertsStackAndKeepAllInputFromTheGame) {
    using enum NativeAlert::ButtonType;
    int leaks = 0;
    // The count is above zero when returned, so it converts to true and the listener claims the
    // input.
    engine->scene().setTouchListener({.onBegan = [&](const Touch&) { return ++leaks; }});
    engine->scene().setKeyListener([&](Key) { return ++leaks; });
    std::vector<std::pair<int, NativeAlert::ButtonType>> answers;
    for (int tag = 1; tag <= 4; ++tag) {
        NativeAlert::showWithCallback(
            "Title", "Message", "No", "Yes", "Later", tag,
            [&](int answered, auto button) { answers.emplace_back(answered, button); });
    }
    // A touch beside the buttons and a key without a meaning must neither answer an alert nor
    // reach the scene.
    engine->tap({5, 5});
    press(Key::Other);
    press(Key::Escape);
    press(Key::Enter);
    tap("other");
    tap("return");
    EXPECT_THAT(answers, ElementsAre(std::pair{4, Cancel}, std::pair{3, Return}, std::pair{2, Other},
                                     std::pair{1, Return}));
    EXPECT_EQ(leaks, 0);
    // With the last alert gone the same touch arrives, which proves that the listener worked and
    // that the zero above means something.
    engine->tap({5, 5});
    EXPECT_EQ(leaks, 1);
}

TEST_F(StandInsTest, BackOnTheMenuAsksBeforeQuitting) {
    engine->scene().setKeyListener([](Key) {
        Sdk::backButtonPressed();
        return true;
    });
    press(Key::Escape);
    EXPECT_EQ(openDialog(), "quit");
    // The open dialog takes this key for itself and closes; the scene's listener does not get to
    // ask again.
    press(Key::Escape);
    EXPECT_EQ(openDialog(), "");
    EXPECT_FALSE(system->hasQuit);
    press(Key::Escape);
    tap("ok");
    EXPECT_TRUE(system->hasQuit);
}

TEST_F(StandInsTest, APurchaseIsDeliveredAtEveryStartUntilItIsFinished) {
    Sdk::buyProduct(kPack, nullptr, nullptr);
    EXPECT_THAT(dialogText(), HasSubstr("no money is charged"));
    tap("ok");
    // Kept to compare with the next start: until it is finished, the purchase must come back with
    // the same id and contents.
    const Value report = lastReport();
    EXPECT_EQ(report["product_id"], Value(kPack));

    restart();
    EXPECT_EQ(lastReport(), report);
    Sdk::finishTransaction(report["transaction_id"].asString());
    restart();
    EXPECT_THAT(listener->heard, IsEmpty());

    // The same product bought again needs a new transaction id, even though the first transaction
    // is finished.
    buy("ok");
    EXPECT_NE(lastReport()["transaction_id"], report["transaction_id"]);
}

TEST_F(StandInsTest, APurchaseThatIsCancelledUnknownOrNotStoredFails) {
    buy("cancel");
    // A confirmed purchase that cannot be written down must fail, since the next start could not
    // deliver it again.
    block("store.json");
    buy("ok");
    EXPECT_EQ(openDialog(), "notice");
    Sdk::buyProduct("unknown", listener->selector(), nullptr);
    engine->step();
    // The first two attempts had no selector and are heard of as notifications. The unknown
    // product was asked for with one and ends in a reply whose status is false.
    EXPECT_THAT(listener->heard, ElementsAre("failedTransaction", "failedTransaction", "reply"));
    EXPECT_EQ(listener->lastReply["status"], Value(false));
}

TEST_F(StandInsTest, OnlyAVideoWatchedToItsEndRewardsAndCountsTowardsTheDay) {
    Sdk::showIncentVideo();
    // Enter must not end the video. With the tenth of a second that press() runs, 0.9 seconds are
    // left when cancel is tapped.
    press(Key::Enter);
    engine->run(desktop::kVideoSeconds - 1);
    tap("cancel");
    // Runs past the moment at which the video would have ended, so a reward that was still pending
    // would be heard.
    engine->run(2);
    EXPECT_THAT(listener->heard, ElementsAre("unityAdsDidHide"));

    for (int video = 0; video < desktop::kVideosPerDay; ++video) {
        // Restarting before each video shows that the day's count is kept in the directory and not
        // just in memory. The cancelled video must not count, or the last round would find no
        // advert left.
        restart();
        ASSERT_TRUE(canShowAds());
        Sdk::showIncentVideo();
        engine->run(desktop::kVideoSeconds + 0.1f);
        EXPECT_THAT(listener->heard, ElementsAre("unityAdsRewardCallback", "unityAdsDidHide"));
        EXPECT_EQ(openDialog(), "");
    }
    EXPECT_FALSE(canShowAds());
    clock->advance(24 * 60 * 60);
    EXPECT_TRUE(canShowAds());
}

TEST_F(StandInsTest, SharesThroughTheClipboardAndOpensOnlyWebLinks) {
    Sdk::shareScreen("Look!", "Marevane");
    EXPECT_EQ(system->clipboard, "Look!");
    EXPECT_THAT(dialogText(), HasSubstr(directory.path() + "exports/screenshot.png"));
    tap("ok");

    // Only the last link may be opened, with its query unchanged. The others have another scheme,
    // no scheme at all, or a line feed after an otherwise acceptable address.
    for (const char* link :
         {"file:///etc/passwd", "--help", "fb://page/1", "http://a.test/\n", "https://a.test/?b&c"}) {
        Sdk::openUrl(link);
    }
    EXPECT_THAT(system->openedLinks, ElementsAre("https://a.test/?b&c"));
    EXPECT_EQ(openDialog(), "");

    // Without a browser the link is not lost: it goes to the clipboard and a notice opens, whereas
    // the refused links above opened no dialog.
    system->hasBrowser = false;
    Sdk::openUrl("https://a.test/");
    EXPECT_EQ(system->clipboard, "https://a.test/");
    EXPECT_EQ(openDialog(), "notice");
}

TEST_F(StandInsTest, EveryAwaitedReplyComes) {
    // The size right after the start is the measure: a request whose reply never came would leave
    // an entry too many.
    const std::size_t permanent = NDKHelper::selectorList().size();
    Sdk::restoreProducts(nullptr, nullptr);
    Sdk::getBannerH(nullptr, nullptr);
    Sdk::getFriendsScoreAndNames(1, nullptr, nullptr);
    Sdk::retrieveProducts(listener->selector(), nullptr);
    engine->step();
    EXPECT_EQ(NDKHelper::selectorList().size(), permanent);
    EXPECT_EQ(listener->lastReply["products"].asValueVector().size(), 3U);
}

TEST_F(StandInsTest, ASignInNeedsANameAndIsRemembered) {
    FacebookManager::getInstance().login();
    // Blanks alone are no name, so Enter leaves the dialog open.
    engine->director.input().textTyped("  ");
    press(Key::Enter);
    EXPECT_EQ(openDialog(), "signIn");
    // The blank after the name and the letter outside ASCII are there on purpose: after the
    // restart the first name must read exactly Zoë.
    engine->director.input().textTyped("Zoë ");
    press(Key::Enter);
    EXPECT_THAT(listener->heard, ElementsAre("facebookDidLogin", "facebookDidGetUserData"));

    const std::string token = SocialKit::getInstance().getAccessToken();
    EXPECT_EQ(token.size(), 64U);
    // The user id follows from the token alone, so whoever keeps the token keeps the id.
    EXPECT_EQ(SocialKit::getInstance().getUserId(), Utils::toLower(SaveHelper::getSHA1(token)));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(directory.path() + "account.json").permissions(),
              perms::owner_read | perms::owner_write);

    restart();
    EXPECT_EQ(FacebookManager::getInstance().profile().firstName, "Zoë");
    FacebookManager::getInstance().logout();
    restart();
    // Joining the two strings checks in one go that both are empty; the logout has to survive the
    // restart.
    EXPECT_EQ(SocialKit::getInstance().getUserId() + SocialKit::getInstance().getAccessToken(), "");
    FacebookManager::getInstance().login();
    // Nothing is typed this time, and a blank name is refused, so the dialog must already offer
    // the earlier name. Signing in with it brings back the old token.
    tap("ok");
    EXPECT_EQ(SocialKit::getInstance().getAccessToken(), token);
}

TEST_F(StandInsTest, ASignInThatIsCancelledOrNotStoredFails) {
    FacebookManager& manager = FacebookManager::getInstance();
    manager.login();
    press(Key::Escape);
    EXPECT_EQ(openDialog(), "");

    // A folder now stands where the account is written, so a sign-in with a proper name fails just
    // like the cancelled one and leaves nobody logged in.
    block("account.json");
    manager.login();
    engine->director.input().textTyped("Ada");
    tap("ok");
    EXPECT_THAT(listener->heard, ElementsAre("facebookDidNotLogin", "facebookDidNotLogin"));
    EXPECT_FALSE(manager.isLoggedIn());
}

}  // namespace
}  // namespace marevane::test
