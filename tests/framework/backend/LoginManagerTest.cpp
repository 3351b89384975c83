/*
 * Takes logins through their whole round trip: the request body built from the phone and the save
 * data, the server's answer, and the resulting changes to the save, notifications and further
 * requests. loginRequest() queues a body, answer() or respond() settles the oldest request, and
 * posted() hands over the names gathered since it was last called. Because client, save and clock
 * carry their state through a test, the steps within one test depend on their order. Conflicts
 * between local and remote progress, coin balances, friends and the timers build on the same
 * exchange.
 */
#include "framework/backend/ClientFixture.h"

namespace marevane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginManagerTest : public ClientFixture {
protected:
    /// A login of user "7" that is answered with these further members.
    void sync(const std::string& members) {
        // A failed ASSERT leaves just this helper, so the calling test would carry on.
        ASSERT_TRUE(client.loginRequest(false));
        answer(R"({"id_login":"7","login":{"type":"10","fb_first_name":"Ada"},)" + members + "}");
    }

    void logInSocially() {
        phone.signIn("Ada");
        // The id_fb has to belong to the name signed in on the phone; a different one would
        // describe another social user.
        logIn(R"({"type":"30","id_fb":")" + SyncingPhone::socialIdOf("Ada") + R"("})");
    }

    /// An answer for user "7" whose progress has 640 cups.
    const Json::Value remote = json::parse(
        R"({"id_login":"7","login":{"type":"10"},"progress":{"timestamp":"200","custom":"{\"user\":{\"cups\":640}}"}})");
};

TEST_F(LoginManagerTest, TheFirstLoginDescribesTheDeviceAndMakesAUser) {
    ASSERT_TRUE(client.loginRequest(false));
    // One login is already waiting for its answer, so a second is refused and not queued.
    EXPECT_FALSE(client.loginRequest(false));

    Json::Value expected = json::parse(R"({"app_version":"1.0","app_version_code":"1","id_game":5,
        "id_dev":"device-1","id_dev_unique":"device-1","day_score":null,"day_score_timestamp":null,
        "request":{"custom":true,"fb_user_data":false,"dev_data":true},"dev_timezone":"Europe/Rome",
        "dev_language":"en","dev_platform":"and","dev_model":"Test Phone","dev_country":"it","dev_push_token":"",
        "game_level":0.0,"game_points":100.0,"game_coins":50.0,"game_custom_field2":"false"})");
    // Progress travels as JSON text inside a string, not as a nested object, so it is compared
    // with the exported text itself.
    expected["game_custom"] = save.getProgressDataJson();
    EXPECT_EQ(body(), expected);

    answer(R"({"new_user":true,"id_login":"7","login":{"type":"10"},"progress":{"timestamp":"100"}})");
    EXPECT_THAT(posted(), ElementsAre("Login", "FinishLoginSync"));
    EXPECT_TRUE(client.isLoggedIn());

    // The id and the timestamp were missing from the first body. They come from the answer just
    // given, and the next login sends them back.
    client.loginRequest(false);
    EXPECT_EQ(body()["id_login"], "7");
    EXPECT_EQ(body()["game_sync_timestamp"], "100");
}

TEST_F(LoginManagerTest, ADeviceWithoutAnIdNeverLogsIn) {
    phone.device->persistentId.clear();
    EXPECT_FALSE(client.loginRequest(false));
    EXPECT_EQ(unanswered(), 0U);
}

// In each case the server holds other progress or another user, and the client sends its own again
// with force and reset. It takes over the server's timestamp "200" for that, whichever device the
// external sync came from.
TEST_F(LoginManagerTest, TheLocalProgressIsForcedOnAServerThatDisagrees) {
    logIn();
    // The switch to user "8" has to come last: it changes the saved id, and the cases before it
    // need the client to be user "7".
    const std::pair<const char*, const char*> cases[] = {
        {R"("id_login":"7","external_sync":true,"device":{"id_dev":"device-1"})", "ExternalSyncLocal"},
        {R"("id_login":"7","external_sync":true,"device":{"id_dev":"other"})", "ExternalSyncLocal"},
        {R"("id_login":"8")", "SwitchUserLocal"}};
    for (const auto& [members, notification] : cases) {
        // The round before left "200" behind; starting from "100" proves that the timestamp sent
        // comes from this answer.
        save.setGameSyncTimestamp("100");
        client.loginRequest(false);
        answer(R"({"progress":{"timestamp":"200"},)" + std::string(members) + "}");

        EXPECT_THAT(posted(), ElementsAre(notification));
        EXPECT_EQ(body()["request"]["force"], true);
        EXPECT_EQ(body()["request"]["reset"], true);
        EXPECT_EQ(body()["game_sync_timestamp"], "200");
        // Failing the forced login empties the queue for the next round, and the extra posted()
        // throws away what the failure announced.
        respond(0, "", "");
        posted();
    }
    EXPECT_EQ(save.getUserLoginID(), "8");
}

TEST_F(LoginManagerTest, ProgressForANewerAppIsIgnored) {
    logIn();
    // The progress asks for at least app version 9.0 while the app is 1.0. The whole answer is
    // then dropped, the external sync included, so the timestamp stays "100" and nothing is sent
    // or announced.
    sync(R"("external_sync":true,"progress":{"timestamp":"200","custom":"{\"minVersion\":\"9.0\"}"})");
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(unanswered(), 0U);
    EXPECT_EQ(save.getGameSyncTimestamp(), "100");
}

// The local balance is 50 + 10 + 20 = 80, with two coin changes pending. While one of them is
// still unknown to the server, its balance must not replace the local one.
TEST_F(LoginManagerTest, TheServersBalanceCountsOnceNothingIsPending) {
    logIn();
    save.addCoins(10);
    save.addCoins(20);
    sync(R"("id_last_transaction":"41","progress":{"coins":"1"})");
    // A last id of 41, sent as text, numbers the two pending changes 42 and 43.
    EXPECT_EQ(save.getPendingTransactions()[1]["id_transaction"], 43);

    // This confirms 42 alone. Change 43 is still pending, so the balance of "1" is ignored.
    sync(R"("id_last_transaction":42,"progress":{"coins":"1"})");
    EXPECT_EQ(save.getPendingTransactions().size(), 1U);
    // Nothing is left pending now, but the balance counts only as text: the number 1 is ignored.
    // In the next answer the last id is a boolean, so its "1" is not taken either.
    sync(R"("id_last_transaction":43,"progress":{"coins":1})");
    sync(R"("id_last_transaction":true,"progress":{"coins":"1"})");
    EXPECT_EQ(save.getCoins(), 80);

    sync(R"("id_last_transaction":43,"progress":{"coins":"75"})");
    EXPECT_EQ(save.getCoins(), 75);
}

// The last known id is 3, so the gain made while the login is under way would be number 4, which
// the server already reports as used. The gain must not be mistaken for that older change and
// dropped: 50 + 500 stays 550.
TEST_F(LoginManagerTest, CoinsGainedDuringALoginSurviveANumberThatWasUsedBeforeACrash) {
    logIn();
    save.setLastTransactionId(3);
    client.loginRequest(false);
    save.addCoins(500);
    answer(R"({"id_login":"7","id_last_transaction":4,"progress":{"coins":"50"}})");
    EXPECT_EQ(save.getCoins(), 550);
}

TEST_F(LoginManagerTest, OnlyFriendsJustPassedGetAPush) {
    logIn();
    save.setBest(50);
    // This stores the friends while the best is 50, which is the starting point for judging who
    // gets passed later.
    sync(R"("friends":[{"id":"A","level":"300"},{"id":"B","level":"100"},{"id":"C","level":"10"}])");
    EXPECT_THAT(posted(), ElementsAre("GetFriendsData", "Sync", "FinishLoginSync"));
    EXPECT_EQ(unanswered(), 0U);

    // Going from 50 to 200 passes B at 100. A at 300 is still ahead and C at 10 was behind
    // already, so neither gets a push.
    save.setBest(200);
    sync(R"("new_user":false)");
    EXPECT_EQ(body()["push"],
              json::parse(R"([{"recipient":"B","text":"Ada has just overtaken you in Marevane!"}])"));
    // Settles the push request, so that the count below can be zero.
    answer("null");

    // The best has not moved since the last login, so B is not told twice, even though the list
    // arrives anew.
    sync(R"("friends":[{"id":"A","level":"300"},{"id":"B","level":"100"},{"id":"C","level":"999"}])");
    EXPECT_EQ(unanswered(), 0U);
}

TEST_F(LoginManagerTest, FriendsAreAskedForEveryFiveMinutesOfASocialLogin) {
    EXPECT_FALSE(client.shouldRequestFriendsOnLogin());
    logInSocially();
    client.loginRequest(false);
    EXPECT_EQ(body()["request"]["friends"], json::parse(R"({"size":50,"offset":0,"base":true,"dev":true})"));
    // The saved login data goes back unchanged, which keeps the login social; the friends in this
    // answer start the five minutes.
    answer(R"({"id_login":"7","friends":[],"login":)" + json::write(save.getLoginData()) + "}");

    // The limit is exclusive: at 300 seconds it is still too early, at 301 the friends are due.
    phone.clock->advance(300);
    EXPECT_FALSE(client.shouldRequestFriendsOnLogin());
    phone.clock->advance(1);
    EXPECT_TRUE(client.shouldRequestFriendsOnLogin());

    // Logging out drops the access token, but the id_fb stays in the save and is still sent.
    client.facebookLogout();
    client.loginRequest(false);
    EXPECT_EQ(body()["id_fb"], SyncingPhone::socialIdOf("Ada"));
    EXPECT_FALSE(body().isMember("fb_access_token"));
}

// Ada's 900 cups must not reach Bo's account. The body carries the default 100 instead, as text
// here, and leaves out the id and timestamp that would tie it to Ada's user.
TEST_F(LoginManagerTest, AnotherSocialUserStartsFromTheDefaultsWithoutTheFormersFriends) {
    logInSocially();
    save.setCups(900);
    save.setFriendsData(json::parse(R"([{"id":"A"}])"));
    phone.signIn("Bo");
    client.loginRequest(false);

    EXPECT_EQ(body()["fb_first_name"], "Bo");
    EXPECT_EQ(body()["game_points"], "100.000000");
    EXPECT_EQ(body()["game_custom_field5"], "");
    EXPECT_FALSE(body().isMember("id_login") || body().isMember("game_sync_timestamp"));

    answer(R"({"new_user":true,"id_login":"8","login":{"type":"30"}})");
    EXPECT_THAT(posted(), ElementsAre("GetFriendsData", "FinishLoginSync"));
    EXPECT_TRUE(save.getFriendsData(false).isNull());
}

// Nobody has signed in on the phone, so the attempt fails at the next step. FinishLoginSync must
// be posted even then, or whoever waits for it would go on waiting.
TEST_F(LoginManagerTest, AFailedSocialLoginReleasesTheScreens) {
    client.facebookLogin();
    phone.step();
    EXPECT_THAT(posted(), ElementsAre("FinishLoginSync"));
}

TEST_F(LoginManagerTest, TimersRetryAQueuedLoginAndSyncEveryMinute) {
    client.loginRequest(false);
    // Returns false because a login is under way, but the timer sends another one after the first
    // has failed, and the second respond() below settles that.
    EXPECT_FALSE(client.enqueueLoginRequest());
    phone.run(2.5f);
    respond(0, "", "");
    phone.run(1);
    respond(0, "", "");
    // Longer than the sync interval, so the silence shows that no periodic sync runs before
    // startSyncUpdate().
    phone.run(70);
    EXPECT_EQ(unanswered(), 0U);

    save.setRemoteSyncStatus(true);
    client.startSyncUpdate(false);
    // Nothing may be sent after 59 seconds, while after 61 one sync is waiting. Logging out then
    // stops the timer for good.
    phone.run(59);
    EXPECT_EQ(unanswered(), 0U);
    phone.run(2);
    respond(0, "", "");

    client.logout();
    phone.run(70);
    EXPECT_EQ(unanswered(), 0U);
}

TEST_F(LoginManagerTest, AnAlertMayChooseTheServersProgressOrGoOffline) {
    logIn();
    int reloads = 0;
    client.setReloadHandler([&] { ++reloads; });
    auto& center = engine::NotificationCenter::getInstance();

    // Without progress attached there is nothing to switch to, so the alert has no effect.
    center.post("alertNodeSwitchUserRemote");
    EXPECT_THAT(posted(), IsEmpty());
    center.post("alertNodeExternalSyncRemote", &remote);
    EXPECT_THAT(posted(),
                ElementsAre("Login", "FinishLoginSync", "ReplaceLocalProgress", "ExternalSyncRemote"));
    EXPECT_EQ(save.getCups(), 640);
    EXPECT_EQ(reloads, 1);

    // The custom text is cut off and cannot be parsed; the cups must keep their value instead of
    // falling back to a default.
    client.updateLocalProgress(json::parse(R"({"custom":"{broken"})"));
    EXPECT_EQ(save.getCups(), 640);

    center.post("alertNodeSwitchUserOffline");
    EXPECT_THAT(posted(), ElementsAre("FacebookLogout", "SwitchUserOffline", "FinishLoginSync"));
}

// Both merges take the 640 cups of the remote progress over the local 100. The first puts them in
// the request alone, while the second also writes them to the save.
TEST_F(LoginManagerTest, AMergeIsEitherOnlySentOrAlsoSaved) {
    logIn();
    client.externalSyncMergeProgressAndSendOnly(remote);
    EXPECT_EQ(body()["game_points"], 640.0);
    EXPECT_EQ(body()["game_sync_timestamp"], "200");
    EXPECT_EQ(save.getCups(), 100);
    // Removes the first merge's login from the queue, so that request() at the end shows the one
    // sent by the second merge.
    respond(0, "", "");
    EXPECT_THAT(posted(), ElementsAre("ExternalSyncMergeProgressAndSendOnly", "FinishLoginSync"));

    client.externalSyncMergeProgressAndSave(remote);
    EXPECT_THAT(posted(), ElementsAre("MergeRemoteProgress", "Sync", "FinishLoginSync",
                                      "ReplaceLocalProgress", "ExternalSyncMergeProgressAndSave"));
    EXPECT_EQ(save.getCups(), 640);
    EXPECT_EQ(request().tag, "login");
}

}  // namespace
}  // namespace marevane::test
