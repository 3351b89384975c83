/*
 * Builds signed requests and the JSON bodies for them. A test fills a body with loginBody, may
 * extend it with addSocialLogin or followAnswer, and hands it to signedRequest, which turns it
 * into text and leaves the signing to signedText.
 */
#include "support/server/Requests.h"

#include "server/Crypto.h"
#include "server/Fields.h"
#include "server/HouseRovers.h"

namespace marevane::test {

server::Request signedText(const std::string& name, std::string body) {
    const std::string timestamp = "1700000000";
    // The signature covers the timestamp and the body, so it is computed before the body is moved
    // into the request.
    server::Headers headers = {{"timestamp", timestamp},
                               {"authToken", server::signature(kSigningKey, timestamp, body)},
                               {"Content-Type", "application/json; charset=utf-8"},
                               {"Content-Encoding", "gzip"}};
    return {"POST", "/1/" + name, std::move(headers), std::move(body)};
}

server::Request signedRequest(const std::string& name, Json::Value body) {
    // Set before the body becomes text, so that the signature covers it too.
    body["id_game"] = 5;
    return signedText(name, server::compactJson(body));
}

Json::Value loginBody(const std::string& device, int best, int cups, std::int64_t now) {
    Json::Value body;
    body["id_dev"] = device;
    body["dev_country"] = "it";
    body["game_level"] = best;
    body["game_points"] = cups;
    body["game_coins"] = 50;
    body["game_custom_field1"] = "Best " + std::to_string(best);
    body["game_custom_field2"] = "true";

    Json::Value progress;
    progress["best_rover"] = server::houseRovers().at(6);
    if (now != 0) {
        progress["top_rover_today"] = progress["best_rover"];
        body["day_score"] = best;
        body["day_score_timestamp"] = now;
    }
    // Progress travels as JSON text inside a string, not as a nested object.
    body["game_custom"] = server::compactJson(progress);
    return body;
}

void addSocialLogin(Json::Value& body, const std::string& token, const std::string& firstName) {
    body["fb_access_token"] = token;
    // Derived from the token, so that the two agree.
    body["id_fb"] = server::socialUserId(token);
    body["fb_first_name"] = firstName;
    body["request"]["friends"]["size"] = 50;
}

void followAnswer(Json::Value& body, const Json::Value& data) {
    body["id_login"] = data["id_login"];
    body["game_sync_timestamp"] = data["progress"]["timestamp"];
}

}  // namespace marevane::test
