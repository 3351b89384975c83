#pragma once

#include <cstdint>

#include <json/value.h>

namespace marevane::server {

class Database;
class Fields;

/// The "users" request: the players around a "level" or "points" score, best first, or those of "id_users".
Json::Value answerUsers(Database& db, const Fields& body);

/// The "leaderboard" request. Equal scores rank the older account first.
Json::Value answerLeaderboard(Database& db, const Fields& body);

struct Page {
    int size = 0;
    int offset = 0;
};

Page readPage(const Fields& fields);

/// Everybody else who has a social login here, by cups.
Json::Value friendsOf(Database& db, std::int64_t player, Page page);

}  // namespace marevane::server
