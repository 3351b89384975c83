#pragma once

#include <cstdint>

#include <json/value.h>

namespace marevane::server {

class Database;
class Fields;

/// Older messages to the same player make way for newer ones.
inline constexpr int kPushesKeptPerPlayer = 20;

/// The "push" request. Messages to unknown players are dropped.
Json::Value answerPush(Database& db, const Fields& body, std::int64_t now);

}  // namespace marevane::server
