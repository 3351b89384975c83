/*
 * Asks the backend for rankings, bots and an opponent, and stores the answers in the save data.
 * Each request carries a tag, and the answer returns with it to `handleResponse`, which leaves the
 * basic tags to `LoginManager` and sends the rest to `handleResponseData`. There the data is
 * stored first and the event posted after, so listeners can read the new values. Finding an
 * opponent takes two rounds: a wide list without progress, then a request for the one user picked
 * from it.
 */
#include "framework/backend/CustomLoginManager.h"

#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/services/Utils.h"

namespace marevane {
namespace {

// Several of these tags belong to requests that all go to `kUsers`, so the tag alone tells their
// answers apart. A new tag needs a branch in `handleResponseData`, or its answer is dropped
// without an event.
constexpr auto kUsersLevelTag = "users_level";
constexpr auto kUsersPointsTag = "users_points";
constexpr auto kBotsTag = "custom_level";
constexpr auto kOpponentsTag = "custom_points";
constexpr auto kLeaderboardLevelTag = "leaderboard_level";
constexpr auto kLeaderboardPointsTag = "leaderboard_points";
constexpr auto kEnemyRoverTag = "enemy_rover";
constexpr auto kLeaderboard = "leaderboard";
constexpr auto kTournaments = "tournaments";

constexpr int kListCount = 20;
constexpr int kShortListCount = 6;
constexpr int kBotCount = 8;
constexpr int kOpponentCount = 200;
constexpr int kPodiumSize = 3;
constexpr int kFriendsCount = 50;
constexpr int kOpponentTries = 10;

/// `withProgress` brings each user's progress, and so their rovers.
Json::Value entriesBody(std::optional<bool> withProgress) {
    Json::Value body;
    body["request"]["all"] = true;
    // With no value the key is left out altogether, which is not the same request as sending
    // false.
    if (withProgress) body["request"]["custom"] = *withProgress;
    return body;
}

Json::Value nearScoreBody(const char* scoreName, const std::string& score, int count,
                          std::optional<bool> withProgress) {
    Json::Value body = entriesBody(withProgress);
    body["count"] = count;
    body[scoreName] = score;
    return body;
}

Json::Value podiumBody(const char* order) {
    Json::Value body = entriesBody(std::nullopt);
    // Together these ask for the first three entries, highest first.
    body["size"] = kPodiumSize;
    body["offset"] = 0;
    body["order"] = order;
    body["sort"] = "DESC";
    return body;
}

/// Null in place of an empty list, or of something that is no list.
const Json::Value& matchOf(const Json::Value& data) {
    // The result refers into `data`, or to the library's static null, so it must be used or copied
    // while `data` lives.
    const Json::Value& match = json::member(data, "match");
    return json::elements(match).empty() ? Json::Value::nullSingleton() : match;
}

}  // namespace

// Sends four separate requests. Their answers are handled one by one, each with its own event, so
// nothing here tells when all four are in.
void CustomLoginManager::getAllLeaderboardsUserData() {
    getUserDataLevel(false);
    getUserDataPoints(false);
    getLeaderboardDataLevel();
    getLeaderboardDataPoints();
}

void CustomLoginManager::getAllCustomData() {
    getUserDataLevel(true);
    getUserDataPoints(true);
}

void CustomLoginManager::getTopTodayData() {
    customRequest(kTournaments, Json::objectValue, true, kTournaments);
}

// With `custom` it asks for 8 users with their progress, to serve as bots; without it, for 20
// users and no progress, for the ranking. The tag follows the same choice, so each answer lands in
// its own part of the save data.
void CustomLoginManager::getUserDataLevel(bool custom) {
    const int count = custom ? kBotCount : kListCount;
    customRequest(kUsers, nearScoreBody("level", saveData().getProgressDataLevel(), count, custom), true,
                  custom ? kBotsTag : kUsersLevelTag);
}

void CustomLoginManager::getUserDataPoints(bool custom) {
    // Of the opponents, only the one picked is fetched with its progress.
    const int count = custom ? kOpponentCount : kListCount;
    // The last argument is false in both cases, unlike in `getUserDataLevel`, which keeps a list
    // of 200 free of progress data.
    customRequest(kUsers, nearScoreBody("points", saveData().getProgressDataPoints(), count, false), true,
                  custom ? kOpponentsTag : kUsersPointsTag);
}

void CustomLoginManager::getLeaderboardDataLevel() {
    customRequest(kLeaderboard, podiumBody("level"), true, kLeaderboardLevelTag);
}

void CustomLoginManager::getLeaderboardDataPoints() {
    customRequest(kLeaderboard, podiumBody("points"), true, kLeaderboardPointsTag);
}

void CustomLoginManager::getLeaderBoardsUserData() {
    usersRequest(nearScoreBody("level", saveData().getProgressDataLevel(), kShortListCount, std::nullopt));
}

void CustomLoginManager::getEnemyRover(const std::string& loginId) {
    // An empty id names nobody, so no request is sent and no event follows.
    if (loginId.empty()) return;
    Json::Value body = entriesBody(true);
    // The backend takes a list of ids, here with a single entry. The answer is therefore read from
    // element 0 of `login_ids`.
    body["id_users"]["login_ids"].append(loginId);
    customRequest(kUsers, std::move(body), true, kEnemyRoverTag);
}

void CustomLoginManager::handleResponse(const std::string& tag, const Json::Value& data) {
    // These three tags keep the base class's handling; anything else is taken to be one of the
    // tags above.
    if (tag == kPush || tag == kUsers || tag == kLogin) {
        LoginManager::handleResponse(tag, data);
    } else {
        handleResponseData(tag, data);
    }
}

void CustomLoginManager::handleResponseData(const std::string& tag, const Json::Value& data) {
    GameSaveData& saved = saveData();
    if (tag == kUsersLevelTag) {
        saved.setUsersLevel(matchOf(data));
        post(DID_GET_USER_LEVEL);
    } else if (tag == kUsersPointsTag) {
        saved.setUsersPoints(matchOf(data));
        post(DID_GET_USER_POINT);
    } else if (tag == kBotsTag) {
        saved.setCustomLevel(matchOf(data));
        // Posts the list as it came, while the save data gets null in place of an empty one.
        postUsersData(json::member(data, "match"));
    } else if (tag == kOpponentsTag) {
        // The list itself is not stored. If a candidate fits, the request this starts fills
        // `setCustomPoints` later, under `kEnemyRoverTag`.
        pickOpponent(matchOf(data));
        postUsersData(json::member(data, "match"));
    } else if (tag == kLeaderboardLevelTag) {
        saved.setLeaderboardLevel(data);
        post(DID_GET_LEADERBOARD_LEVEL);
    } else if (tag == kLeaderboardPointsTag) {
        saved.setLeaderboardPoints(data);
        post(DID_GET_LEADERBOARD_POINT);
    } else if (tag == kEnemyRoverTag) {
        saved.setCustomPoints(json::element(json::member(data, "users", "login_ids"), 0));
        postUsersData(data);
    } else if (tag == kTournaments) {
        const Json::Value& leader = json::element(json::member(data, "day_leaderboard"), 0);
        // The leader's progress arrives as JSON text inside a string, so it has to be parsed a
        // second time.
        saved.setTopToday(json::parse(json::asString(json::member(leader, "custom"))));
        post(DID_GET_TOP_TODAY);
    }
}

void CustomLoginManager::pickOpponent(const Json::Value& candidates) {
    // Null counts as empty too, which is what `matchOf` gives for a missing list. It also keeps
    // the range below from ending at -1.
    if (candidates.empty()) return;
    // Draws at random up to ten times, and the same candidate can come up more than once. If no
    // draw fits, no request is made and the stored opponent stays as it was.
    for (int attempt = 0; attempt < kOpponentTries; ++attempt) {
        const Json::Value& candidate =
            candidates[Utils::getRandInRange(0, static_cast<int>(candidates.size()) - 1)];
        const std::string id = json::asString(json::member(candidate, "id"));
        // The flag is compared as text, so only the exact word "true" counts as having a rover.
        const bool hasRover = json::asString(json::member(candidate, "custom_field2")) == "true";
        // The player's own entry can be in the list, as it is chosen by nearness to the player's
        // score.
        if (hasRover && id != saveData().getUserLoginID()) {
            getEnemyRover(id);
            return;
        }
    }
}

Json::Value CustomLoginManager::getDefaultRequestParams(bool withFriends) {
    Json::Value params;
    params["custom"] = true;
    params["fb_user_data"] = false;
    params["dev_data"] = true;
    if (withFriends) {
        // The reference creates the `friends` object inside `params`, so the lines below fill it
        // in place. Without friends the key is absent.
        Json::Value& friends = params["friends"];
        friends["size"] = kFriendsCount;
        friends["offset"] = 0;
        friends["base"] = true;
        friends["dev"] = true;
    }
    return params;
}

void CustomLoginManager::handleLoginDeactivated() {
    // The local data is cleared before the new login starts, so nothing of the deactivated account
    // is left for it to pick up.
    saveData().resetData();
    loginAgain(false);
}

void CustomLoginManager::didChangeSaveData() {
    if (reload_) reload_();
}

engine::Ref<CustomSaveData> CustomLoginManager::getCustomSaveDataWithProgressData(
    const Json::Value& progress) {
    // Only the progress is known for another user, so the other three parts are given as empty
    // objects.
    const Json::Value empty(Json::objectValue);
    return CustomSaveData::createWithData(progress, empty, empty, empty);
}

}  // namespace marevane
