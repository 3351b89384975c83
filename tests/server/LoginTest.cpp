#include "server/Crypto.h"
#include "server/ServiceFixture.h"

namespace marevane::test {
namespace {

using server::ErrorCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Login = ServiceFixture;

void addTransaction(Json::Value& body, int number, int amount) {
    Json::Value& transaction = body["game_coin_transactions"].append(Json::objectValue);
    transaction["id_transaction"] = number;
    transaction["amount"] = amount;
    body["game_coins"] = body["game_coins"].asInt() + amount;
}

TEST_F(Login, APublicIdAloneOpensNothing) {
    Json::Value victim = loginBody("victim", 900);
    addSocialLogin(victim, "secret", "Ada");
    const Json::Value before = login(victim);

    Json::Value thief = victim;
    thief["id_dev"] = "thief";
    thief["game_coins"] = 0;
    thief["request"]["force"] = true;
    thief["fb_access_token"] = "guess";
    EXPECT_EQ(errorOf(signedRequest("login", thief)), ErrorCode::BadSocialToken);

    thief.removeMember("fb_access_token");
    const Json::Value answer = call("login", thief);
    EXPECT_NE(answer["id_login"], before["id_login"]);
    EXPECT_EQ(answer["login"]["type"], "10");
    EXPECT_EQ(login(victim)["external_sync"], false);
}

TEST_F(Login, SecretsAndPersonalDataAreNeitherStoredNorPassedOn) {
    Json::Value first = loginBody("private-device");
    addSocialLogin(first, "private-token", "Ada");
    for (const char* member :
         {"id_dev_unique", "fb_email", "fb_birthday", "fb_last_name", "dev_push_token"}) {
        first[member] = "private-data";
    }
    login(first);
    EXPECT_THAT(contents(), Not(HasSubstr("private")));

    Json::Value second = first;
    second["id_dev"] = "second";
    second["game_sync_timestamp"] = "1";
    const Json::Value answer = call("login", second);
    EXPECT_EQ(answer["external_sync"], true);
    EXPECT_THAT(answer.toStyledString(), Not(HasSubstr("private")));
}

TEST_F(Login, TheLedgerBooksEachTransactionOnceAndAddsUpToTheBalance) {
    Json::Value body = loginBody("phone");
    body["game_coins"] = 80;  // 30 earned before the game could number them
    EXPECT_EQ(login(body)["id_last_transaction"], 0);

    body["game_coins"] = 50;
    addTransaction(body, 1, 30);
    addTransaction(body, 2, 500);
    login(body);
    addTransaction(body, 3, -25);
    login(body);
    const Json::Value repeated = login(body);

    EXPECT_EQ(repeated["progress"]["coins"], "555");
    EXPECT_EQ(repeated["id_last_transaction"], 3);
    EXPECT_EQ(db.integer("SELECT count(*) FROM ledger WHERE number > 0"), 3);
    EXPECT_EQ(db.integer("SELECT sum(amount) FROM ledger"), 555);
}

TEST_F(Login, ALateRequestOverwritesNothing) {
    Json::Value body = loginBody("phone", 10);
    login(body);
    const Json::Value late = body;
    body["game_level"] = 20;
    login(body);

    const std::string before = contents();
    const Json::Value answer = call("login", late);
    EXPECT_EQ(answer["external_sync"], true);
    EXPECT_EQ(answer["device"]["id_dev"], "phone");
    EXPECT_EQ(contents(), before);
}

TEST_F(Login, AFailureAtAnyWriteUndoesTheWholeLogin) {
    Json::Value body = loginBody("phone", 500, 100, now);
    addTransaction(body, 1, 5);
    const std::string before = contents();

    for (const std::string write :
         {"INSERT ON players", "INSERT ON devices", "INSERT ON progress", "INSERT ON ledger",
          "UPDATE OF coins ON players", "UPDATE ON devices", "INSERT ON day_scores"}) {
        db.runScript("CREATE TRIGGER fault BEFORE " + write + " BEGIN SELECT RAISE(FAIL, 'injected'); END");
        EXPECT_EQ(errorOf(signedRequest("login", body)), ErrorCode::Internal) << write;
        db.runScript("DROP TRIGGER fault");
        EXPECT_EQ(contents(), before) << write;
    }
    EXPECT_EQ(login(body)["new_user"], true);
}

TEST_F(Login, JoiningASocialAccountLeavesNoDoubleOnTheLists) {
    Json::Value phone = loginBody("phone", 9000);
    addSocialLogin(phone, "token", "Ada");
    const std::string id = join(phone);
    Json::Value tablet = loginBody("tablet", 8000);
    login(tablet);

    addSocialLogin(tablet, "token", "");
    // Twice, as after a lost answer: the account left behind must not read as deactivated.
    call("login", tablet);
    const Json::Value answer = call("login", tablet);

    EXPECT_EQ(answer["id_login"], id);
    EXPECT_EQ(answer["login"]["fb_first_name"], "Ada");
    EXPECT_THAT(column(call("leaderboard", object(R"({"order":"level","size":2})")), "level"),
                ElementsAre("9000", "4830"));
}

TEST_F(Login, FriendsAreTheOtherSocialLoginsByCups) {
    join(loginBody("loner", 0, 999));
    Json::Value answer;
    for (const auto& [name, cups] : {std::pair{"Bo", 10}, {"Cy", 300}, {"Ada", 50}}) {
        Json::Value body = loginBody(name, 0, cups);
        addSocialLogin(body, name, name);
        answer = login(body);
    }
    EXPECT_THAT(column(answer["friends"], "fb_first_name"), ElementsAre("Cy", "Bo"));
    EXPECT_EQ(answer["friends"][0]["id_fb"], server::socialUserId("Cy"));
}

TEST_F(Login, ADeactivatedSocialUserStartsOverUnderANewId) {
    Json::Value body = loginBody("phone");
    addSocialLogin(body, "token", "Ada");
    const std::string id = login(body)["id_login"].asString();
    EXPECT_FALSE(service.deactivate("4711"));
    ASSERT_TRUE(service.deactivate(id));
    EXPECT_EQ(errorOf(signedRequest("login", body)), ErrorCode::LoginDeactivated);

    body.removeMember("id_login");
    const Json::Value answer = login(body);
    EXPECT_EQ(answer["new_user"], true);
    EXPECT_NE(answer["id_login"], id);
    EXPECT_EQ(answer["login"]["type"], "30");
}

TEST_F(Login, AnOverlongRoverNameIsCutBetweenCharacters) {
    Json::Value body = loginBody("phone", 9000);
    const std::string start(127, 'a');
    body["game_custom_field1"] = start + "ü" + std::string(2000, 'z');
    login(body);
    EXPECT_EQ(call("leaderboard", object(R"({"order":"level"})"))[0]["custom_field1"], start);
}

}  // namespace
}  // namespace marevane::test
