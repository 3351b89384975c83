#include "server/HousePlayers.h"

#include <algorithm>
#include <iterator>

#include "server/Accounts.h"
#include "server/Fields.h"
#include "server/HouseRovers.h"

namespace marevane::server {
namespace {

struct Standing {
    const char* country;
    int best;  ///< Metres.
    int cups;
    int level;
};

/// In the order of the rovers. Most are near a beginner's 100 cups and level 1, since opponents are picked at
/// random and race at their own level.
constexpr Standing kStandings[] = {
    {"FR", 35, 20, 1},    {"IE", 60, 64, 1},    {"NL", 85, 42, 1},    {"IT", 110, 88, 1},
    {"GB", 140, 75, 1},   {"MX", 175, 112, 1},  {"US", 210, 96, 1},   {"PL", 250, 131, 1},
    {"NO", 300, 104, 2},  {"NZ", 360, 158, 2},  {"BR", 420, 122, 2},  {"AR", 490, 186, 2},
    {"CL", 570, 144, 2},  {"EG", 660, 215, 3},  {"IN", 760, 172, 3},  {"ZA", 880, 290, 3},
    {"JP", 1010, 248, 4}, {"CA", 1160, 395, 4}, {"AU", 1340, 338, 5}, {"PT", 1560, 460, 6},
    {"KR", 1830, 620, 7}, {"SE", 2150, 535, 8}, {"DE", 2550, 860, 9}, {"ES", 3050, 730, 10}};

constexpr int kMinDayRun = 150;
constexpr int kMaxDayRun = 400;

Progress progressOf(const Standing& standing, Json::Value rover) {
    rover["max_dist"] = standing.best;
    Json::Value document;
    document["minVersion"] = "0";
    document["user"]["level"] = standing.level;
    document["user"]["cups"] = standing.cups;
    document["user"]["best"] = standing.best;
    document["Tarvels"].append(rover);
    document["best_rover"] = rover;
    return {standing.best, standing.cups,        standing.country, rover["name"].asString(),
            "true",        compactJson(document)};
}

}  // namespace

void addHousePlayers(Database& db, std::int64_t now) {
    for (std::size_t i = 0; i < std::size(kStandings); ++i) {
        storeProgress(db, {.player = createAccount(db)}, progressOf(kStandings[i], houseRovers().at(i)), now);
    }
}

HouseRun houseRunOfDay(std::int64_t day) {
    // Strides that share no factor with their ranges visit every value before one comes again.
    constexpr std::uint64_t kPlayerStride = 7;
    constexpr std::uint64_t kDistanceStride = 97;
    const auto turn = static_cast<std::uint64_t>(day);
    const std::size_t index = turn * kPlayerStride % std::size(kStandings);
    const int metres = kMinDayRun + static_cast<int>(turn * kDistanceStride % (kMaxDayRun - kMinDayRun));
    return {static_cast<std::int64_t>(index) + 1, std::min(metres, kStandings[index].best),
            houseRovers().at(index)};
}

}  // namespace marevane::server
