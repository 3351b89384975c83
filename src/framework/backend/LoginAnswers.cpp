/*
 * Turns server answers into saved state. A login answer passes checks in a fixed order: outdated
 * local version, other login id, coin bookkeeping, outside sync. A conflict hands the answer to a
 * way out and ends the handling; an answer that passes is stored and announced. A new user's
 * answer skips these checks and is stored at once.
 */
#include <cstdlib>

#include "framework/backend/LoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/Utils.h"

namespace marevane {
namespace {

/// -1 when the answer does not tell.
int lastBookedTransaction(const Json::Value& answer) {
    const Json::Value& id = json::member(answer, "id_last_transaction");
    // The id may come as text or as a number. Zero counts as a booked id, since the caller stops
    // only below zero.
    if (id.isString()) return json::leadingInt(id);
    return id.isNumeric() ? json::asInt(id, -1) : -1;
}

}  // namespace

void LoginManager::handleResponse(const std::string& tag, const Json::Value& data) {
    if (tag == kUsers) postUsersData(json::member(data, "match"));
    if (tag == kLogin) handleLoginAnswer(data);
}

void LoginManager::handleLoginAnswer(const Json::Value& answer) {
    if (!json::asBool(json::member(answer, "new_user"))) {
        if (isLocalVersionOutdatedForServerResponse(answer)) {
            handleLocalVersionOutdatedForServerResponse(answer);
            return;
        }
        // With "41" saved and "42" in the answer, control leaves here, ahead of the coin update,
        // so the coins of "42" are not booked for "41".
        if (json::asString(json::member(answer, "id_login")) != saveData().getUserLoginID()) {
            handle2N(answer);
            return;
        }
        updateCoinsAmountAndTransactionsForResponse(answer);
        if (json::asBool(json::member(answer, "external_sync"))) {
            // When the answer names this very device, the local progress is sent again without
            // asking the game through handle6N.
            if (json::asString(json::member(answer, "device", "id_dev")) == NativeUtils::getPersistentId()) {
                externalSyncLocal(answer);
            } else {
                handle6N(answer);
            }
            return;
        }
    }
    storeSyncTimestamp(answer);
    handleResponseData(answer);
}

void LoginManager::storeSyncTimestamp(const Json::Value& answer) {
    saveData().setGameSyncTimestamp(json::asString(json::member(answer, "progress", "timestamp")));
}

bool LoginManager::isLocalVersionOutdatedForServerResponse(const Json::Value& answer) const {
    // The progress document travels as JSON text inside the answer, hence the second parse.
    return SaveData::isLocalVersionOutdatedForProgress(
        json::parse(json::asString(json::member(answer, "progress", "custom"))));
}

void LoginManager::handleResponseData(const Json::Value& answer) {
    handleResponseData(answer, saveData().getUserLoginID());
}

void LoginManager::handleResponseData(const Json::Value& answer, const std::string& previousLoginId) {
    GameSaveData& data = saveData();
    // Must be read before the setters below, because isLoggedIn looks at the login id and login
    // type they overwrite.
    const bool wasLoggedIn = isLoggedIn();
    const bool hasFriends = json::has(answer, "friends");
    const bool hasLeaderboard = json::has(answer, "leaderboard");

    data.setUserLoginID(json::asString(json::member(answer, "id_login")));
    data.setLoginData(json::member(answer, "login"));
    data.setDeviceData(json::member(answer, "device"));
    if (hasFriends) storeFriends(answer["friends"], static_cast<double>(Utils::getWholeTimeStamp()));
    if (hasLeaderboard) data.setLeaderboardData(answer["leaderboard"]);

    // A first login, a repeated sync and a change of user are told apart here. The last comes from
    // a new user's answer or from switchUserRemote, as handleLoginAnswer turns other foreign ids
    // away.
    if (!wasLoggedIn) {
        post(DID_LOGIN);
    } else if (previousLoginId == data.getUserLoginID()) {
        sendLeaderboardPushIfNeeded(data.getFriendsDataForSurpassCheck(),
                                    data.getFriendsData(true, LdbType::Level));
        post(DID_SYNC);
    } else {
        // What is left is the other user's.
        data.setLeaderboardUsers({});
        // Time 0 counts as long expired, so the next login asks for this user's friends.
        if (!hasFriends) storeFriends({}, 0);
        if (!hasLeaderboard) data.setLeaderboardData({});
    }
    post(DID_FINISH_LOGIN_SYNC);
}

void LoginManager::storeFriends(const Json::Value& friends, double time) {
    lastFriendsTime_ = time;
    saveData().setFriendsData(friends);
    post(DID_GET_FRIENDS_DATA);
}

void LoginManager::updateCoinsAmountAndTransactionsForResponse(const Json::Value& answer) {
    GameSaveData& data = saveData();
    const int booked = lastBookedTransaction(answer);
    // With 7 saved and 9 in the answer, the saved id rises to 9 before the queue is updated, and
    // then pending transactions up to 9 are dropped. An older answer, say 5, leaves the saved id
    // alone.
    if (booked > data.getLastTransactionId()) {
        data.setLastTransactionId(booked);
        data.updatePendingTransactionsIdsIfNeeded();
    }
    if (booked < 0) return;
    data.deletePendingTransactionUpToId(booked);

    // An empty queue does not prove that the server has seen this balance. After a crash, a change made
    // during the login can get a number that is already booked; and a new social user's login reports no real
    // coins.
    const bool reported =
        coinsAtLogin_.value_or(data.getCoins()) == data.getCoins() && !hasSocialAccountChanged();
    const Json::Value& coins = json::member(answer, "progress", "coins");
    if (reported && data.getPendingTransactions().empty() && coins.isString()) {
        data.updateCoinsForServerUpdate(std::strtoll(coins.asCString(), nullptr, 10));
    }
}

}  // namespace marevane
