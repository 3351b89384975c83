/*
 * Compares two versions of a leaderboard and sends a push to those the player has overtaken in
 * between. Both rankings are reduced to ids, the new one is stored, and the surpass push is built
 * only when somebody was passed. It holds one entry per recipient, all with the same translated
 * text, and goes out as a single request under the player's own login id.
 */
#include <algorithm>

#include "framework/backend/LoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/services/LanguageManager.h"

namespace marevane {
namespace {

using Ids = std::vector<std::string>;

Ids idsOf(const Json::Value& ranking) {
    Ids ids;
    for (const Json::Value& entry : json::elements(ranking))
        ids.push_back(json::asString(json::member(entry, "id")));
    return ids;
}

/// Those who stood before the player and now stand behind.
Ids passedBy(const std::string& player, const Ids& before, const Ids& now) {
    // A player missing from the old ranking gives before.end(), so everybody listed there counts
    // as having stood ahead.
    const auto formerPlace = std::ranges::find(before, player);
    Ids passed;
    // With before A, B, me, C and now A, me, B, C, the scan covers me, B, C and keeps B: C was
    // already behind, and the player's own id lies outside the searched part. A player missing
    // from the new ranking yields nothing.
    std::copy_if(
        std::ranges::find(now, player), now.end(), std::back_inserter(passed),
        [&](const std::string& id) { return std::find(before.begin(), formerPlace, id) != formerPlace; });
    return passed;
}

}  // namespace

void LoginManager::sendLeaderboardPushIfNeeded(const Json::Value& previous, const Json::Value& current) {
    const Ids passed = passedBy(saveData().getUserLoginID(), idsOf(previous), idsOf(current));
    saveData().setFriendsDataForSurpassCheck(current);
    if (!passed.empty()) sendPushNotificationLeaderboardSurpass(passed);
}

void LoginManager::sendPushNotificationLeaderboardSurpass(const std::vector<std::string>& loginIds) {
    const std::string name = json::asString(json::member(saveData().getLoginData(), "fb_first_name"));
    const std::string text =
        LanguageManager::getInstance().getTranslatedString("remote_push_leaderboard_1p", name);
    Json::Value pushes(Json::arrayValue);
    for (const std::string& id : loginIds) {
        Json::Value& push = pushes.append(Json::objectValue);
        push["recipient"] = id;
        push["text"] = text;
    }
    pushRequest(pushes);
}

void LoginManager::pushRequest(const Json::Value& pushes) {
    const std::string id = saveData().getUserLoginID();
    // Without a valid login id there is no sender to name, so the pushes are dropped and no
    // request goes out.
    if (!isLoginId(id)) return;
    Json::Value body;
    body["id_login"] = id;
    body["push"] = pushes;
    backendRequest(kPush, std::move(body), true, "");
}

}  // namespace marevane
