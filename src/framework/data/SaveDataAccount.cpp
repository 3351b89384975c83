// What the backend's login answer leaves in the save data.

#include <utility>

#include "framework/data/Json.h"
#include "framework/data/SaveData.h"
#include "framework/platform/NativeUtils.h"

namespace marevane {

// A missing id reads as empty text, which getFriendsData takes to mean that nobody is logged in.
std::string SaveData::getUserLoginID() const {
    return json::asString(saveData_["id_login"]);
}

void SaveData::setUserLoginID(const std::string& id) {
    saveData_["id_login"] = id;
}

std::string SaveData::getUserFBID() const {
    // If userLoginData or its member is missing, the chain ends in null and the result is empty.
    return json::asString(json::member(saveData_, "userLoginData", "id_fb"));
}

std::string SaveData::getUserLoginType() const {
    return json::asString(json::member(saveData_, "userLoginData", "type"));
}

std::string SaveData::getGameSyncTimestamp() const {
    return json::asString(saveData_["game_sync_timestamp"]);
}

void SaveData::setGameSyncTimestamp(const std::string& timestamp) {
    saveData_["game_sync_timestamp"] = timestamp;
}

Json::Value SaveData::getCustomJsonData(const std::string& key) const {
    return saveData_[key];
}

void SaveData::setCustomJsonData(const std::string& key, const Json::Value& value) {
    // Shares one document with the settings and the pending transactions, so a key such as
    // "language" would overwrite that setting.
    saveData_[key] = value;
}

Json::Value SaveData::getLoginData() const {
    return saveData_["userLoginData"];
}

void SaveData::setLoginData(const Json::Value& data) {
    // Supplies the id_fb, type and first name read elsewhere, but not the login id, which is kept
    // apart under id_login and needs setUserLoginID.
    saveData_["userLoginData"] = data;
}

Json::Value SaveData::getDeviceData() const {
    return saveData_["userDeviceData"];
}

void SaveData::setDeviceData(const Json::Value& data) {
    saveData_["userDeviceData"] = data;
}

Json::Value SaveData::getFriendsDataForSurpassCheck() const {
    return saveData_["friendsDataForSurpassCheck"];
}

void SaveData::setFriendsDataForSurpassCheck(const Json::Value& friends) {
    saveData_["friendsDataForSurpassCheck"] = friends;
}

Json::Value SaveData::getLeaderboardData() const {
    return saveData_["userLeaderboardData"];
}

void SaveData::setLeaderboardData(const Json::Value& data) {
    saveData_["userLeaderboardData"] = data;
}

Json::Value SaveData::getLeaderboardUsers() const {
    return saveData_["leaderboardUsers"];
}

void SaveData::setLeaderboardUsers(const Json::Value& users) {
    saveData_["leaderboardUsers"] = users;
}

void SaveData::setFriendsData(const Json::Value& friends) {
    saveData_["userFriendsData"] = friends;
}

Json::Value SaveData::getFriendsData(bool includeMe) const {
    if (getUserLoginID().empty()) return {};
    const Json::Value me = getOwnFriendEntry();
    // Points are compared as numbers taken from their text, so "1200" and 1200 rank alike.
    const double myPoints = json::leadingDouble(me["points"]);

    // Starts as null and becomes an array with the first append.
    Json::Value list;
    bool meToPlace = includeMe;
    for (const Json::Value& other : json::elements(saveData_["userFriendsData"])) {
        // Friends keep their stored order, which is expected to run from most points to fewest.
        // With 50 points among 80, 50 and 30 the player lands between 50 and 30, since a tie does
        // not count as behind.
        const bool behindMe = json::leadingDouble(json::member(other, "points")) < myPoints;
        // The exchange runs only for a friend who is behind, and clears the flag, so the player is
        // added once.
        if (behindMe && std::exchange(meToPlace, false)) list.append(me);
        list.append(other);
    }
    // Reached with the flag still set when no friend is behind or there are no friends: the player
    // goes last.
    if (meToPlace) list.append(me);
    return list;
}

Json::Value SaveData::getOwnFriendEntry() const {
    Json::Value me;
    me["id"] = getUserLoginID();
    me["country"] = NativeUtils::getCountryCode();
    me["id_fb"] = getUserFBID();
    me["type"] = getUserLoginType();
    me["fb_first_name"] = json::asString(json::member(saveData_, "userLoginData", "fb_first_name"));
    me["platform"] = json::asString(json::member(saveData_, "userDeviceData", "platform"));
    me["custom_field1"] = getProgressDataCustomField1();
    me["custom_field2"] = getProgressDataCustomField2();
    // getFriendsData ranks the player by this member.
    me["points"] = getProgressDataPoints();
    me["coins"] = getProgressDataCoins();
    me["level"] = getProgressDataLevel();
    // The whole progress as JSON text inside a string, not as a nested object.
    me["custom"] = getProgressDataJson();
    me["timestamp"] = getGameSyncTimestamp();
    return me;
}

}  // namespace marevane
