/*
 * Turns a user entry into a rival that can be raced, or into nothing. The user's progress is JSON
 * held as text inside the entry, so it is parsed a second time. Both readers then pass the chosen
 * rover through the same build check.
 */
#include "race/control/Rivals.h"

#include <algorithm>

#include "framework/data/CustomSaveData.h"
#include "framework/data/Json.h"
#include "framework/services/Utils.h"
#include "race/rover/Rover.h"

namespace marevane {

namespace {

Json::Value progressOf(const Json::Value& user) {
    return json::parse(json::asString(json::member(user, "custom")));
}

std::optional<Rival> readRival(const Json::Value& user, const Json::Value& rover) {
    auto record = RoverRecord::fromJson(rover);
    if (!record || !isSafeToBuild(*record)) return std::nullopt;
    // Cups and level keep their defaults of 0 and 1 here; only `readOpponent` fills them in.
    return Rival{.rover = std::move(*record), .country = json::asString(json::member(user, "country"))};
}

}  // namespace

std::optional<Rival> readBot(const Json::Value& user) {
    if (json::member(user, "custom_field2") != "true") return std::nullopt;
    // Kept in a local because `rovers` may refer into it.
    const Json::Value progress = progressOf(user);
    const Json::Value& rovers = json::elements(json::member(progress, "Tarvels"));
    // An empty list must stop here, since the random index below would otherwise range from 0 to
    // -1.
    if (rovers.empty()) return std::nullopt;

    auto bot = readRival(user, rovers[Utils::getRandInRange(0, static_cast<int>(rovers.size()) - 1)]);
    if (!bot || bot->rover.body.empty() || bot->rover.draw.empty() || bot->rover.gears.empty()) {
        return std::nullopt;
    }
    return bot;
}

std::optional<Rival> readOpponent(const Json::Value& user) {
    const Json::Value progress = progressOf(user);
    auto opponent = readRival(user, json::member(progress, "best_rover"));
    // The rover list must be present although only the best rover is used.
    if (!opponent || !json::has(progress, "Tarvels")) return std::nullopt;
    opponent->cups = json::asInt(json::member(progress, "user", "cups"));
    // The clamp keeps a level outside the game's range from reaching the race: 0 becomes 1.
    opponent->level =
        std::clamp(json::asInt(json::member(progress, "user", "level")), 1, CustomSaveData::kLastLevel);
    return opponent;
}

}  // namespace marevane
