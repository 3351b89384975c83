#pragma once

#include <cstdint>

#include <json/value.h>

namespace marevane::server {

class Database;

/// Gives the first real player somebody to race and to pass. For a new database only, where they get the
/// login ids from 1 on. No device opens their accounts.
void addHousePlayers(Database& db, std::int64_t now);

struct HouseRun {
    std::int64_t player = 0;
    std::int64_t metres = 0;
    Json::Value rover;
};

/// The run to beat on a day, counted from 1970: another player each day, at a distance that practice reaches.
HouseRun houseRunOfDay(std::int64_t day);

}  // namespace marevane::server
