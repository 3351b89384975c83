/*
 * Sends the client's leaderboard, opponent and top-of-the-day requests and feeds it canned
 * answers. A call queues requests, body() shows the oldest one still unanswered, and answer()
 * settles it, after which the save data and the posted notifications can be checked.
 */
#include "framework/backend/ClientFixture.h"

namespace marevane::test {
namespace {

using testing::ElementsAre;
using GameRequests = ClientFixture;

// Four calls leave eight requests waiting, and they are answered in the order of sending, so the
// cases must keep that order. The best of 321 travels as "321" and the default 100 cups as
// "100.000000".
TEST_F(GameRequests, EachHasItsBodyItsPlaceInTheSaveAndItsNotification) {
    save.setBest(321);
    client.getAllLeaderboardsUserData();
    client.getAllCustomData();
    client.getEnemyRover("9");
    client.getLeaderBoardsUserData();

    constexpr auto kUsersData = "LoginManagerDidGetLeaderboardUsersData";
    const struct {
        const char* body;
        const char* answer;
        // Null where the answer is an empty object, which leaves nothing to look up.
        Json::Value (CustomSaveData::*stored)() const;
        const char* notification;
    } cases[] = {
        {R"({"count":20,"level":"321","request":{"all":true,"custom":false}})", R"({"match":[1]})",
         &CustomSaveData::getUsersLevel, "userLevelSync"},
        {R"({"count":20,"points":"100.000000","request":{"all":true,"custom":false}})", R"({"match":[1]})",
         &CustomSaveData::getUsersPoints, "userPointSync"},
        {R"({"size":3,"offset":0,"order":"level","sort":"DESC","request":{"all":true}})", "[1]",
         &CustomSaveData::getLeaderboardLevel, "leaderboardLevelSync"},
        {R"({"size":3,"offset":0,"order":"points","sort":"DESC","request":{"all":true}})", "[1]",
         &CustomSaveData::getLeaderboardPoints, "leaderboardPointSync"},
        {R"({"count":8,"level":"321","request":{"all":true,"custom":true}})", R"({"match":[1]})",
         &CustomSaveData::getCustomLevel, kUsersData},
        {R"({"count":200,"points":"100.000000","request":{"all":true,"custom":false}})", "{}", nullptr,
         kUsersData},
        {R"({"id_users":{"login_ids":["9"]},"request":{"all":true,"custom":true}})",
         R"({"users":{"login_ids":[[1]]}})", &CustomSaveData::getCustomPoints, kUsersData},
        {R"({"count":6,"level":"321","request":{"all":true}})", "{}", nullptr, kUsersData},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.body);
        Json::Value sent = body();
        // Taken out so that the cases list just what sets one request apart.
        for (const char* common : {"id_game", "app_version", "app_version_code"}) sent.removeMember(common);
        EXPECT_EQ(sent, json::parse(expected.body));

        listen(expected.notification, expected.notification);
        answer(expected.answer);
        EXPECT_THAT(posted(), ElementsAre(expected.notification));
        if (expected.stored) {
            // The client has to unwrap the answer: [1] comes bare, under "match" or as the first
            // element of users.login_ids, but is stored without the wrapping.
            EXPECT_EQ((save.*expected.stored)(), json::parse("[1]"));
        }
    }
}

TEST_F(GameRequests, TheOpponentIsAnotherPlayerWithARover) {
    logIn();
    client.getUserDataPoints(true);
    // User "7" is the player, "TRUE" is not "true" and "9" has no flag, so nobody qualifies and no
    // follow-up request is sent.
    answer(R"({"match":[{"id":"7","custom_field2":"true"},{"id":"8","custom_field2":"TRUE"},{"id":"9"}]})");
    EXPECT_EQ(unanswered(), 0U);

    client.getUserDataPoints(true);
    // A JSON true counts like the text "true", so the follow-up asks for "8".
    answer(R"({"match":[{"id":"8","custom_field2":true}]})");
    EXPECT_EQ(body()["id_users"]["login_ids"][0], "8");
}

TEST_F(GameRequests, OnlyTheFirstEntryCanBeTheTopOfTheDay) {
    const std::string entry = R"({"custom":"{\"day_score\":80,\"day_score_timestamp\":1736942400}"})";
    client.getTopTodayData();
    answer(R"({"day_leaderboard":[)" + entry + "]}");
    EXPECT_EQ(save.getTopToday()["day_score"], 80);

    // With an empty first entry the usable second one is passed over, and the 80 stored before is
    // cleared too.
    client.getTopTodayData();
    answer(R"({"day_leaderboard":[{},)" + entry + "]}");
    EXPECT_TRUE(save.getTopToday().isNull());
}

}  // namespace
}  // namespace marevane::test
