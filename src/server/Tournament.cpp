#include "server/Tournament.h"

#include <ctime>

#include "server/Database.h"
#include "server/Fields.h"
#include "server/HousePlayers.h"

namespace marevane::server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// Days since 1970 by the local calendar, which a game shares with its embedded server.
std::int64_t localDay(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return (time + local.tm_gmtoff) / kSecondsPerDay;
}

}  // namespace

void storeDayScore(Database& db, std::int64_t player, const DayScore& score) {
    db.run(
        "INSERT INTO day_scores VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT DO UPDATE SET day = ?2, score = ?3, rover = ?4 WHERE day != ?2 OR score < ?3",
        player, localDay(score.time), score.metres, score.rover);
}

Json::Value answerTournaments(Database& db, std::int64_t now) {
    const std::int64_t today = localDay(now);
    const HouseRun house = houseRunOfDay(today);
    Rows better = db.query(
        "SELECT player, score, rover FROM day_scores WHERE day = ? AND score > ? "
        "ORDER BY score DESC, player LIMIT 1",
        today, house.metres);
    const bool houseLeads = !better.next();

    Json::Value top;
    top["day_score"] = houseLeads ? house.metres : better.integer(1);
    top["top_rover_today"] = houseLeads ? house.rover : parseObject(better.text(2), "top_rover_today");
    // A game drops a record that is not of its own today, whatever its time zone.
    top["day_score_timestamp"] = now;

    Json::Value data;
    Json::Value& entry = data["day_leaderboard"][0];
    entry["id"] = std::to_string(houseLeads ? house.player : better.integer(0));
    entry["custom"] = compactJson(top);
    return data;
}

}  // namespace marevane::server
