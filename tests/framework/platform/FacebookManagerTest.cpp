/*
 * Drives the Facebook manager against a fake Java side that records the paths it asks for. Answers
 * are handed in by tag, as the host would do, and take effect at the next engine step; the tests
 * then look at the requests that follow, the notifications heard and the profile kept. The manager
 * reads the login state and user id through the handlers set up here, so a test steers it by
 * changing two members.
 */
#include <gmock/gmock.h>

#include "desktop/services/JavaMethods.h"
#include "engine/core/Log.h"
#include "framework/platform/FacebookCustom.h"
#include "framework/platform/FacebookManager.h"
#include "support/Listener.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using desktop::procedure;
using desktop::textArgument;
using testing::ElementsAre;
using testing::IsEmpty;
using Manager = FacebookManager;

class FacebookManagerTest : public testing::Test {
protected:
    // The handlers capture this and read the members at the time of the call, so a test may change
    // loggedIn or userId after construction.
    FacebookManagerTest() {
        desktop::defineInstance(*engine.java, kSocialKitService);
        define(social_kit::kIsLoggedIn, [this](auto&) { return loggedIn; });
        define(social_kit::kGetUserId, [this](auto&) { return userId; });
        define(social_kit::kRequest,
               procedure([this](auto& request) { paths.push_back(textArgument(request, 0)); }));
    }

    void define(social_kit::Method method, JavaMethodTable::Handler handler) {
        engine.java->define(kSocialKitService.method(method.name, method.signature), std::move(handler));
    }

    // Receiving just queues the answer; without the step the manager would not have seen it yet.
    void answer(const std::string& tag, const std::string& text) {
        SocialKit::receiveAnswer(tag, text);
        engine.step();
    }

    TestEngine engine;
    bool loggedIn = false;
    std::string userId = "42";
    std::vector<std::string> paths;
    Ref<Listener> listener = make<Listener>();
};

// The login must be set before the first getInstance, which then asks for "/me" by itself. Each
// answer leads to the next request even when it is no JSON, so one bad answer cannot stop the
// chain.
TEST_F(FacebookManagerTest, ARememberedLoginRunsTheFriendsChainWhateverTheAnswersHold) {
    loggedIn = true;
    listener->observe({Manager::DID_NOT_GET_USER_DATA, Manager::DID_NOT_GET_INVITABLE_FRIENDS});
    Manager& manager = Manager::getInstance();
    answer(Manager::FACEBOOK_TAG_GET_USER_DATA, "<html>");
    answer(Manager::FACEBOOK_TAG_GET_APP_FRIENDS, "<html>");
    answer(Manager::FACEBOOK_TAG_GET_INVITABLE_FRIENDS, "<html>");
    EXPECT_THAT(paths, ElementsAre("/me", "/me/friends", "/me/invitable_friends", "/me/apprequests"));
    EXPECT_THAT(listener->heard,
                ElementsAre("facebookDidNotGetUserData", "facebookDidNotGetInvitableFriends"));

    paths.clear();
    // The chain has just asked for the requests, so asking again at once sends nothing. After
    // 300.5 seconds it does.
    manager.getRequestsIfNeeded();
    EXPECT_THAT(paths, IsEmpty());
    engine.clock->advance(300.5);
    manager.getRequestsIfNeeded();
    EXPECT_THAT(paths, ElementsAre("/me/apprequests"));
}

TEST_F(FacebookManagerTest, KeepsTheTextsOfAProfileUntilTheLogout) {
    Manager& manager = Manager::getInstance();
    answer(Manager::FACEBOOK_TAG_GET_USER_DATA,
           R"({"first_name":"Ada","location":{"name":"Rome"},"gender":[],"picture":{"data":{"url":"u"}}})");
    EXPECT_EQ(manager.profile().firstName, "Ada");
    EXPECT_EQ(manager.profile().pictureAddress, "u");
    // An object, an empty array and an absent member all read as empty text where a text is
    // expected.
    EXPECT_EQ(manager.profile().location + manager.profile().gender + manager.profile().birthday, "");
    manager.logout();
    EXPECT_EQ(manager.profile().firstName, "");
}

// The fixture defines no login method in the fake Java side. The attempt counts as running until
// the next step, which reports the failure.
TEST_F(FacebookManagerTest, ALoginThatTheHostCannotStartFails) {
    listener->observe({Manager::DID_LOGIN, Manager::DID_NOT_LOGIN});
    Manager& manager = Manager::getInstance();
    manager.login();
    EXPECT_TRUE(manager.isLoggingIn());
    engine.step();
    EXPECT_FALSE(manager.isLoggingIn());
    EXPECT_THAT(listener->heard, ElementsAre("facebookDidNotLogin"));
}

TEST_F(FacebookManagerTest, CollectsTheUsersOwnRequestsOnceNoneIsPendingAndLogsNoNames) {
    // A request counts as the user's own when its sender has the id that the handler returns, here
    // 42.
    const std::string own = R"({"data":[{"from":{"id":"42","name":"Lovelace"}}]})";
    std::string log;
    const LogSink earlier = setLogSink([&](LogLevel, std::string_view line) { log += line; });
    listener->observe({Manager::REQUEST_CALLBACKS_READY});
    Manager::getInstance().checkAcceptedRequests({"a", "b"});
    answer("a/apprequests", own);
    // Nobody asked about "c", so its answer must not show up in the result.
    answer("c/apprequests", own);
    // Unreadable text, an empty list and data that is no list leave "b" pending, so the
    // notification has to wait.
    for (const char* unsettled : {"<html>", R"({"data":[]})", R"({"data":7})"})
        answer("b/apprequests", unsettled);
    EXPECT_THAT(listener->heard, IsEmpty());
    // A sender other than the user settles "b" without adding it, which leaves "a" as the sole
    // member reported.
    answer("b/apprequests", R"({"data":[{"from":{"id":"43"}}]})");
    // The sink refers to the local log, so the earlier one has to be back before this test
    // returns.
    setLogSink(earlier);

    EXPECT_THAT(std::any_cast<Json::Value>(listener->lastObject).getMemberNames(), ElementsAre("a"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Lovelace")));
}

TEST_F(FacebookManagerTest, IdsSteerNeitherTheRecipientsNorThePicturePath) {
    std::vector<std::string> recipients;
    desktop::defineInstance(*engine.java, kNativeUtilsService);
    engine.java->define(FacebookCustom::requestMethod(),
                        procedure([&](auto& request) { recipients.push_back(textArgument(request, 0)); }));
    Manager& manager = Manager::getInstance();
    // An empty first argument sends nothing, whereas an empty list of ids is sent as "[]".
    manager.appRequest("", {"1"});
    manager.appRequest("askfor", {});
    // The second id holds quotes and a comma. Escaping keeps it one recipient; without it the list
    // would read as three.
    manager.appRequest("send", {"1", R"(2", "3)"});
    EXPECT_THAT(recipients, ElementsAre("[]", R"(["1", "2\", \"3"])"));

    EXPECT_EQ(manager.getPicturePath(), engine.director.files().getWritablePath() + "42.png");
    for (const char* id : {"", "../42"}) {
        // The id becomes a file name, so an empty id or one with a path in it gives no path at
        // all.
        userId = id;
        EXPECT_EQ(manager.getPicturePath(), "");
    }
}

}  // namespace
}  // namespace marevane::test
