/*
 * Turns backend entries and the player's local data into rows, and merges the two for the podium
 * and the lists. Entries are matched to the player by `loginId` alone. Both merges walk the
 * entries in the order given and never sort, so they rely on the backend sending the best score
 * first.
 */
#include "screens/leaderboard/LeaderboardRow.h"

#include "framework/backend/LoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/platform/FacebookManager.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/Utils.h"

namespace marevane {
namespace {

constexpr std::size_t kPodiumPlaces = 3;

// The player's row with its local scores, but with the rover's name and flag as the backend has
// them.
LeaderboardRow withRoverOf(const LeaderboardRow& entry, LeaderboardRow player) {
    player.roverName = entry.roverName;
    player.roverFlag = entry.roverFlag;
    return player;
}

}  // namespace

// `own` stays false here, since an entry alone cannot tell whose it is.
LeaderboardRow LeaderboardRow::fromEntry(const Json::Value& entry) {
    const auto text = [&entry](const char* key) { return json::asString(json::member(entry, key)); };
    return {
        .loginId = text("id"),
        .loginType = text("type"),
        .socialId = text("id_fb"),
        .firstName = text("fb_first_name"),
        .country = Utils::toUpper(text("country")),
        .roverName = text("custom_field1"),
        .roverFlag = text("custom_field2"),
        .level = json::leadingInt(json::member(entry, "level")),
        .points = json::leadingInt(json::member(entry, "points")),
    };
}

LeaderboardRow LeaderboardRow::ofPlayer() {
    const CustomSaveData& data = GameSaveData::getInstance();
    return {
        .own = true,
        .loginId = data.getUserLoginID(),
        .loginType = data.getUserLoginType(),
        .socialId = SocialKit::getInstance().getUserId(),
        .firstName = FacebookManager::getInstance().profile().firstName,
        .country = Utils::toUpper(NativeUtils::getCountryCode()),
        .roverName = data.getProgressDataCustomField1(),
        .roverFlag = data.getProgressDataCustomField2(),
        .level = data.getBest(),
        .points = data.getCups(),
    };
}

bool LeaderboardRow::isSocial() const {
    return loginType == LoginManager::kSocialLogin && !socialId.empty();
}

// With both parts this gives "Ann - Comet", with a rover alone "Comet". A social login without a
// rover keeps the separator, "Ann - ".
std::string LeaderboardRow::name() const {
    return (isSocial() ? firstName + " - " : "") + (hasRover() ? roverName : "");
}

std::string LeaderboardRow::pictureAddress(const std::string& host) const {
    return isSocial() ? host + "/" + Utils::urlencode(socialId) + "/picture/?width=100&height=100" : "";
}

LeaderboardRows podiumRows(const Json::Value& top, const LeaderboardRow& player, LdbType order) {
    LeaderboardRows rows;
    bool placedForTie = false;
    bool ownEntrySeen = false;
    for (const Json::Value& value : json::elements(top)) {
        if (rows.size() >= kPodiumPlaces) break;
        const auto entry = LeaderboardRow::fromEntry(value);
        if (entry.loginId != player.loginId) {
            // With scores 900, 700 and 500 and a player at 700 who has no entry yet, the podium
            // becomes 900, player, 700. Only the first tie places the player.
            if (entry.score(order) == player.score(order) && player.hasRover() && !placedForTie &&
                !ownEntrySeen) {
                rows.push_back(player);
                placedForTie = true;
            }
            // Checked again because the player may just have taken the last place.
            if (rows.size() < kPodiumPlaces) rows.push_back(entry);
        } else if (placedForTie || player.roverFlag == "false") {
            ownEntrySeen = true;
        } else if (player.hasRover()) {
            rows.push_back(withRoverOf(entry, player));
            ownEntrySeen = true;
        } else {
            // Reached when the local flag is neither "true" nor "false": the backend's entry then
            // stands unchanged.
            rows.push_back(entry);
        }
    }
    return rows;
}

LeaderboardRows listRows(const Json::Value& entries, const LeaderboardRow& player, LdbType order) {
    LeaderboardRows rows;
    bool playerPlaced = false;
    for (const Json::Value& value : json::elements(entries)) {
        auto entry = LeaderboardRow::fromEntry(value);
        if (entry.loginId == player.loginId) {
            if (playerPlaced) continue;
            entry.own = playerPlaced = true;
        } else if (!playerPlaced && player.score(order) >= entry.score(order)) {
            rows.push_back(player);
            playerPlaced = true;
        }
        // Filtered last, so a nameless entry still helps to decide where the player goes. The
        // player's own entry, if nameless, is left out but counts as placed.
        if (entry.hasRover() || entry.isSocial()) rows.push_back(std::move(entry));
    }
    return rows;
}

}  // namespace marevane
