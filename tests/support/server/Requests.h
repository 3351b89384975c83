#pragma once

#include <string>

#include <json/value.h>

#include "server/Service.h"

/// Requests made by hand, for what speaks to the server without the game's client.
namespace marevane::test {

inline constexpr auto kSigningKey = "a-key-for-tests-of-37-characters-0123";

/// Signs the text as it stands.
server::Request signedText(const std::string& name, std::string body);
/// Adds the game's id.
server::Request signedRequest(const std::string& name, Json::Value body);

/// A device's first login, with a small rover that has also run today if `now` is given.
Json::Value loginBody(const std::string& device, int best = 0, int cups = 100, std::int64_t now = 0);
void addSocialLogin(Json::Value& body, const std::string& token, const std::string& firstName);
/// Takes over the login id and the sync timestamp, as the game does.
void followAnswer(Json::Value& body, const Json::Value& data);

}  // namespace marevane::test
