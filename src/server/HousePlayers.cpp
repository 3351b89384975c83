#include "server/HousePlayers.h"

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
    {"FR", 140, 20, 1},   {"IE", 230, 64, 1},   {"NL", 330, 42, 1},   {"IT", 440, 88, 1},
    {"GB", 560, 75, 1},   {"MX", 690, 112, 1},  {"US", 830, 96, 1},   {"PL", 980, 131, 1},
    {"NO", 1150, 104, 1}, {"NZ", 1340, 158, 1}, {"BR", 1550, 122, 1}, {"AR", 1780, 186, 1},
    {"CL", 2010, 144, 2}, {"EG", 2150, 215, 2}, {"IN", 2300, 172, 2}, {"ZA", 2470, 290, 2},
    {"JP", 2660, 248, 3}, {"CA", 2880, 395, 3}, {"AU", 3120, 338, 4}, {"PT", 3390, 460, 5},
    {"KR", 3700, 620, 6}, {"SE", 4040, 535, 7}, {"DE", 4410, 860, 8}, {"ES", 4830, 730, 10}};

/// Around the first checkpoint and beyond: rarely reached without boosts, and soon with them.
constexpr int kMinDayRun = 1200;
constexpr int kMaxDayRun = 2000;
/// The last so many players take turns at the top of the day.
constexpr std::size_t kDayRunners = 12;
static_assert(kStandings[std::size(kStandings) - kDayRunners].best >= kMaxDayRun);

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
    const std::size_t index = std::size(kStandings) - 1 - turn * kPlayerStride % kDayRunners;
    const int metres = kMinDayRun + static_cast<int>(turn * kDistanceStride % (kMaxDayRun - kMinDayRun));
    return {static_cast<std::int64_t>(index) + 1, metres, houseRovers().at(index)};
}

}  // namespace marevane::server
