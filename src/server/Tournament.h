#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

namespace marevane::server {

class Database;

/// A player's best run of one day.
struct DayScore {
    std::int64_t metres = 0;
    std::int64_t time = 0;
    std::string rover;  ///< Its record as JSON text.
};

/// Replaces the player's earlier one, unless that is a better run of the same day.
void storeDayScore(Database& db, std::int64_t player, const DayScore& score);

/// The "tournaments" request: the best run of the server's calendar day. One house player runs every day.
Json::Value answerTournaments(Database& db, std::int64_t now);

}  // namespace marevane::server
