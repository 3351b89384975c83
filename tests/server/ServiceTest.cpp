#include <set>

#include "server/Crypto.h"
#include "server/HouseRovers.h"
#include "server/Pushes.h"
#include "server/ServiceFixture.h"

namespace marevane::test {
namespace {

using server::ErrorCode;
using testing::ElementsAre;
using Service = ServiceFixture;

constexpr int kDay = 24 * 60 * 60;

TEST_F(Service, RefusesWhatIsNotSignedWithItsKey) {
    const server::Request good = signedRequest("login", loginBody("phone"));
    std::vector<server::Request> bad(5, good);
    bad[0].headers.clear();
    bad[1].headers[0].second = "1700000001";
    bad[2].headers[1].second.pop_back();
    bad[3].headers[1].second = server::signature("another key", "1700000000", good.body);
    bad[4].body += ' ';

    const std::string before = contents();
    for (const server::Request& request : bad) EXPECT_EQ(errorOf(request), ErrorCode::BadSignature);
    EXPECT_EQ(contents(), before);
}

TEST_F(Service, RefusesMalformedRequestsAndChangesNothing) {
    const auto loginWith = [](std::string_view members) {
        Json::Value body = loginBody("phone");
        const Json::Value changes = object(members);
        for (const std::string& name : changes.getMemberNames()) body[name] = changes[name];
        return signedRequest("login", body);
    };
    const server::Request malformed[] = {
        signedText("login", ""),
        signedText("login", "[]"),
        signedText("login", std::string(100'000, '[')),
        signedText("tournaments", R"({"id_game":6})"),
        signedText("tournaments", R"({"id_game":5})" + std::string(1, '\0') + "unsigned"),
        loginWith(R"({"id_dev":""})"),
        loginWith(R"({"id_dev":7})"),
        loginWith(R"({"game_coins":"lots"})"),
        loginWith(R"({"game_coins":1e300})"),
        loginWith(R"({"game_level":"nan"})"),
        loginWith(R"({"game_custom":"{"})"),
        signedText("login", R"({"id_game":5,"id_dev":"phone","day_score":9,"game_custom":)"
                            "\"{\\\"top_rover_today\\\":{\\\"\xFE\\\":1,\\\"\xFF\\\":2}}\"}"),
        loginWith(R"({"request":{"force":"yes"}})"),
        loginWith(R"({"request":{"friends":[]}})"),
        loginWith(R"({"game_coin_transactions":[{"id_transaction":1},7]})"),
        loginWith(R"({"game_coin_transactions":[{"amount":5}]})"),
        signedRequest("users", object(R"({"count":5})")),
        signedRequest("users", object(R"({"level":"1","count":-1})")),
        signedRequest("users", object(R"({"id_users":{"login_ids":[{}]}})")),
        signedRequest("leaderboard", object(R"({"order":"coins"})")),
        signedRequest("leaderboard", object(R"({"order":"level","sort":"ASC; DROP TABLE players"})")),
        signedRequest("push", object(R"({"id_login":"1","push":[{"recipient":"2","text":"hi"},"x"]})")),
    };

    const std::string before = contents();
    for (const server::Request& request : malformed) {
        EXPECT_EQ(errorOf(request), ErrorCode::Malformed) << request.body.substr(0, 200);
    }
    EXPECT_EQ(errorOf(signedRequest("drop", {})), ErrorCode::UnknownRequest);
    EXPECT_EQ(errorOf(signedRequest("push", object(R"({"id_login":"99"})"))), ErrorCode::UnknownLogin);
    EXPECT_EQ(contents(), before);
}

TEST_F(Service, ListsThePlayersAroundAScoreBestFirst) {
    const auto around = [this](const char* level) {
        Json::Value body = object(R"({"count":4})");
        body["level"] = level;
        return column(call("users", body)["match"], "level");
    };
    EXPECT_THAT(around("980"), ElementsAre("1340", "1150", "980", "830"));
    EXPECT_THAT(around("0"), ElementsAre("440", "330", "230", "140"));
    EXPECT_THAT(around("99999"), ElementsAre("4830", "4410", "4040", "3700"));

    const Json::Value byCups = call("users", object(R"({"count":2,"points":"100.000000"})"))["match"];
    EXPECT_THAT(column(byCups, "points"), ElementsAre("104", "96"));
    EXPECT_FALSE(byCups[0].isMember("custom"));
}

TEST_F(Service, LeaderboardsHaveATotalOrderAndBoundedPages) {
    const std::string first = join(loginBody("first", 5000));
    const std::string second = join(loginBody("second", 5000));
    const auto ids = [this](const char* body) { return column(call("leaderboard", object(body)), "id"); };
    EXPECT_THAT(ids(R"({"order":"level","sort":"DESC","size":2})"), ElementsAre(first, second));
    EXPECT_THAT(ids(R"({"order":"level","size":1,"offset":1})"), ElementsAre(second));
    EXPECT_THAT(ids(R"({"order":"points","sort":"ASC","size":1})"), ElementsAre("1"));

    for (int i = 0; i < 200; ++i) join(loginBody(std::to_string(i)));
    EXPECT_EQ(ids(R"({"order":"level","size":1000000})").size(), 200U);
    EXPECT_EQ(call("users", object(R"({"level":0,"count":1000,"request":{"custom":true}})"))["match"].size(),
              20U);
}

TEST_F(Service, TheTopOfTheDayIsAHousePlayerUntilSomebodyDoesBetterThatDay) {
    const auto top = [this] {
        return object(call("tournaments", {})["day_leaderboard"][0]["custom"].asString());
    };
    const Json::Value house = top();
    EXPECT_GT(house["day_score"].asInt(), 1);

    join(loginBody("slow", 1, 100, now));
    join(loginBody("yesterday's", 7000, 100, now - kDay));
    EXPECT_EQ(top(), house);
    join(loginBody("fast", 5000, 100, now));
    EXPECT_EQ(top()["day_score"], 5000);

    now += kDay;
    EXPECT_LT(top()["day_score"].asInt(), 5000);
    EXPECT_EQ(top()["day_score_timestamp"], now);
    EXPECT_NE(top()["top_rover_today"]["name"], house["top_rover_today"]["name"]);
}

TEST_F(Service, KeepsOnlyTheLatestPushes) {
    Json::Value body =
        object(R"({"id_login":"1","push":[{"recipient":"nobody"},{"recipient":"3","text":"0"}]})");
    for (int i = 1; i <= 50; ++i) {
        Json::Value& push = body["push"].append(object(R"({"recipient":"2"})"));
        push["text"] = std::to_string(i);
    }
    call("push", body);
    EXPECT_EQ(db.integer("SELECT count(*) FROM pushes"), server::kPushesKeptPerPlayer + 1);
    EXPECT_EQ(db.integer("SELECT min(text + 0) FROM pushes WHERE recipient = 2"), 31);
}

TEST_F(Service, ReopensItsDatabaseButNotOneFromALaterVersion) {
    join(loginBody("phone"));
    const std::string before = contents();
    const server::Service again({file, kSigningKey});
    EXPECT_EQ(contents(), before);

    db.runScript("PRAGMA user_version = 999");
    EXPECT_THROW(server::Service({file, kSigningKey}), std::runtime_error);
}

TEST(HouseRovers, CouldHaveBeenMadeInTheEditor) {
    std::set<std::string> names;
    for (const Json::Value& rover : server::houseRovers()) {
        SCOPED_TRACE(rover["name"].asString());
        names.insert(rover["name"].asString());
        Json::Value points = rover["positionsDraw"];
        EXPECT_EQ(points.size(), rover["nPosDraw"].asUInt());
        EXPECT_THAT(rover["gears"].size(), testing::AllOf(testing::Ge(2U), testing::Le(8U)));
        for (const Json::Value& gear : rover["gears"]) {
            EXPECT_NEAR(gear["size"].asDouble(), 1.25, 0.25);
            points.append(gear["pos"]);
        }
        for (const Json::Value& point : points) {
            EXPECT_NEAR(point[0].asDouble(), 640, 500);
            EXPECT_NEAR(point[1].asDouble(), 360, 235);
        }
    }
    EXPECT_EQ(names.size(), 24U);
}

}  // namespace
}  // namespace marevane::test
