/*
 * Checks the layer that signs outgoing requests and decides whether an answer may be used. An
 * answer needs HTTP status 200, a matching token over timestamp and body, and a JSON status of
 * "OK" before its data is handed on; otherwise the client posts Fail and FinishLoginSync, unless
 * the request asked for no answer. Error code 107 resets the player, and repeated conflicts must
 * come to an end. The last test feeds damaged answers through all these steps.
 */
#include "engine/core/Log.h"
#include "framework/backend/ClientFixture.h"
#include "framework/data/SaveHelper.h"

namespace marevane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Transport = ClientFixture;

// The client's own id_game of 5 replaces the caller's 9, and the members come out sorted without
// spaces. The token is computed over this very text, so writing the JSON again in another layout
// would no longer match it.
TEST_F(Transport, SendsExactlyTheBytesThatItSigns) {
    client.customRequest("users", json::parse(R"({"z":1,"id_game":9})"), true, "");

    EXPECT_EQ(request().url, "https://backend.test/1/users");
    EXPECT_EQ(request().body, R"({"app_version":"1.0","app_version_code":"1","id_game":5,"z":1})");
    EXPECT_THAT(request().headers,
                ElementsAre("timestamp: 1736942400", "authToken: 9594f43649c4ff6b0f4491e616826be454145d7b",
                            "Content-Type: application/json; charset=utf-8", "Content-Encoding: gzip"));
}

TEST_F(Transport, AcceptsOnlyASignedOk) {
    // The signature covers the raw text, and the parser accepts the comment within it.
    const std::string ok = R"({"status":"OK" /* fine */})";
    const std::string token = Utils::getHMACForKeyTimestampBody(kKey, "7", ok);
    // Appending a char keeps the NUL, so this body is one byte longer than ok. Its token below is
    // a plain SHA-1 made without the key, which must not pass.
    const std::string keyless = ok + '\0';
    // Spaces and tabs around header names and values are ignored, and so is the case of the token,
    // but not that of the name authToken. The first of two tokens counts, and nothing after the
    // blank line is read as a header. The last two cases are signed correctly and still fail: "ok"
    // is not "OK", and the other text lacks its closing brace.
    const struct {
        int status;
        std::string headers;
        std::string body;
        bool accepted;
    } cases[] = {
        {200, " timestamp :\t7 \r\nauthToken:" + Utils::toUpper(token), ok, true},
        {200, "timestamp: 7\nauthToken: " + token + "\nauthToken: 0", ok, true},
        {200, "timestamp: 7\nauthToken: 0\nauthToken: " + token, ok, false},
        {200, "timestamp: 7\nauthtoken: " + token, ok, false},
        {200, "timestamp: 7\r\n\r\nauthToken: " + token, ok, false},
        {200, "authToken: " + token, ok, false},
        {200, headersFor(ok), ok + " ", false},
        {200, "timestamp: 7\nauthToken: " + SaveHelper::getSHA1(ok), keyless, false},
        {500, headersFor(ok), ok, false},
        {0, "", "", false},
        {200, headersFor(R"({"status":"ok"})"), R"({"status":"ok"})", false},
        {200, headersFor(R"({"status":"OK")"), R"({"status":"OK")", false},
    };
    listen(CustomLoginManager::DID_GET_TOP_TODAY, "top");
    for (const auto& [status, headers, text, accepted] : cases) {
        client.getTopTodayData();
        respond(status, headers, text);
        EXPECT_EQ(posted(), (accepted ? Names{"top"} : Names{"Fail", "FinishLoginSync"})) << headers;
    }
}

TEST_F(Transport, AnUnwantedAnswerCannotFail) {
    // The third argument says whether the answer is wanted. With false even a failed connection
    // posts nothing.
    client.backendRequest("login", {}, false, "tag");
    respond(0, "", "");
    EXPECT_THAT(posted(), IsEmpty());
}

TEST_F(Transport, OnlyTheNumber107DeactivatesAndOnlyOnce) {
    logIn();
    save.setCups(500);
    client.loginRequest(false);
    // Neither the text "107" nor a bare 107 in the list is an error object with that numeric code,
    // so this is an ordinary failure and the 500 cups remain.
    respondSigned(R"({"status":"ERROR","errors":[{"code":"107"},107]})");
    EXPECT_EQ(save.getCups(), 500);
    EXPECT_THAT(posted(), ElementsAre("Fail", "FinishLoginSync"));

    client.loginRequest(false);
    // Code 107 is found behind another error, and its second occurrence changes nothing: the cups
    // return to 100 and a single new login goes out, without the old user id.
    respondSigned(R"({"status":"ERROR","errors":[{"code":12},{"code":107},{"code":107}]})");
    EXPECT_EQ(save.getCups(), 100);
    ASSERT_EQ(unanswered(), 1U);
    EXPECT_FALSE(body().isMember("id_login"));
}

TEST_F(Transport, AServerThatNeverAgreesIsGivenUpOn) {
    logIn();
    for (const char* stubborn : {R"({"status":"OK","data":{"id_login":"7","external_sync":true}})",
                                 R"({"errors":[{"code":107}]})"}) {
        ASSERT_TRUE(client.loginRequest(false));
        // Each of these answers makes the client log in again. The bound of ten turns an endless
        // exchange into a failed check instead of a test that hangs.
        for (int logins = 0; logins < 10 && unanswered() > 0; ++logins) respondSigned(stubborn);
        EXPECT_EQ(unanswered(), 0U);
        EXPECT_EQ(posted().back(), "FinishLoginSync");
    }
}

/// Each copy of `value` that has one part, at any depth, replaced by `junk`.
std::vector<Json::Value> spoiled(const Json::Value& value, const Json::Value& junk) {
    // The first copy is junk as a whole. For {"a":[1]} the others are {"a":junk} and {"a":[junk]};
    // a scalar has no parts, which ends the recursion.
    std::vector<Json::Value> copies = {junk};
    for (auto part = value.begin(); part != value.end(); ++part) {
        for (const Json::Value& replacement : spoiled(*part, junk)) {
            Json::Value& copy = copies.emplace_back(value);
            (value.isArray() ? copy[part.index()] : copy[part.name()]) = replacement;
        }
    }
    return copies;
}

TEST_F(Transport, NoShapeOfAnswerThrows) {
    // Holds the members that all the requests below look for, so one document can answer each of
    // them.
    const Json::Value envelope = json::parse(R"({"status":"OK","data":{
        "new_user":false,"id_login":"7","external_sync":false,"id_last_transaction":1,"device":{"id_dev":"d"},
        "progress":{"timestamp":"1","custom":"{}","coins":"5"},"login":{"type":"10","fb_first_name":"A"},
        "friends":[{"id":"8","level":"1","points":"1"}],"match":[{"id":"8","custom_field2":"true"}],
        "users":{"login_ids":[{}]},"day_leaderboard":[{"custom":"{}"}]}})");
    phone.device->failWrites = true;  // spares the disk
    const engine::LogSink log = engine::setLogSink([](auto, auto) {});

    for (const Json::Value& junk :
         json::parse(R"([null, true, -1e300, 2147483647, "text", [[]], {"a":{}}])")) {
        for (const Json::Value& variant : spoiled(envelope, junk)) {
            // An earlier variant may have changed the user, so each one starts again as "7".
            save.setUserLoginID("7");
            client.loginRequest(false);
            client.getAllCustomData();
            client.getAllLeaderboardsUserData();
            client.getLeaderBoardsUserData();
            client.getTopTodayData();
            // Handling an answer can send further requests, so the same text is given until none
            // is left.
            const std::string text = json::write(variant);
            while (unanswered() > 0) EXPECT_NO_THROW(respondSigned(text)) << text;
        }
    }
    // The background writes have to finish while the silent sink is still installed.
    save.waitForWriter();
    engine::setLogSink(log);
}

}  // namespace
}  // namespace marevane::test
