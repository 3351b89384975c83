/*
 * Builds the JSON body of a login from a snapshot of the save data. RequestDataStruct captures the
 * account and progress first, and a caller may swap in other progress through takeProgress before
 * the body is built. The body then takes one of two shapes: the saved account with its progress
 * and pending coin transactions, or, after a change of social user, that user with a new player's
 * defaults. Building can also write to the save data, because pending transaction ids are updated
 * on the way.
 */
#include <cstdlib>

#include "engine/app/Director.h"
#include "engine/app/UserDefaults.h"
#include "framework/backend/LoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/platform/FacebookManager.h"
#include "framework/platform/NativeUtils.h"

using namespace engine;

namespace marevane {
namespace {

using CustomFields = decltype(LoginManager::RequestDataStruct::customFields);

// The order matters: index 0 becomes "game_custom_field1" in addCustomFields, and index 4 becomes
// "game_custom_field5".
CustomFields customFieldsOf(const SaveData& data) {
    return {data.getProgressDataCustomField1(), data.getProgressDataCustomField2(),
            data.getProgressDataCustomField3(), data.getProgressDataCustomField4(),
            data.getProgressDataCustomField5()};
}

void addUnlessEmpty(Json::Value& body, const char* name, const std::string& text) {
    if (!text.empty()) body[name] = text;
}

// With evenEmpty the body names all five fields, so a new player's blanks are stated explicitly;
// without it, blank fields are left out.
void addCustomFields(Json::Value& body, const CustomFields& fields, bool evenEmpty) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (evenEmpty || !fields[i].empty()) body["game_custom_field" + std::to_string(i + 1)] = fields[i];
    }
}

void addDevice(Json::Value& body) {
    body["id_dev"] = body["id_dev_unique"] = NativeUtils::getPersistentId();
    body["dev_timezone"] = NativeUtils::getTimeZone();
    body["dev_language"] = Director::getInstance().getCurrentLanguageCode();
    body["dev_platform"] = "and";
    body["dev_model"] = NativeUtils::getDeviceModel();
    body["dev_country"] = NativeUtils::getCountryCode();
    body["dev_push_token"] = UserDefaults::getInstance().getStringForKey("kv_pushToken");
}

void addSocialUser(Json::Value& body) {
    const SocialKit& kit = SocialKit::getInstance();
    body["fb_access_token"] = kit.getAccessToken();
    body["id_fb"] = kit.getUserId();

    // Profile details are optional, so blank ones are omitted instead of being sent as empty text.
    const SocialProfile& profile = FacebookManager::getInstance().profile();
    addUnlessEmpty(body, "fb_first_name", profile.firstName);
    addUnlessEmpty(body, "fb_last_name", profile.lastName);
    addUnlessEmpty(body, "fb_gender", profile.gender);
    addUnlessEmpty(body, "fb_birthday", profile.birthday);
    addUnlessEmpty(body, "fb_locale", profile.locale);
    addUnlessEmpty(body, "fb_email", profile.email);
    addUnlessEmpty(body, "fb_location", profile.location);
}

void addNewPlayersProgress(Json::Value& body) {
    const Ref<CustomSaveData> fresh = CustomSaveData::createWithDefaultData();
    body["game_level"] = fresh->getProgressDataLevel();
    body["game_points"] = fresh->getProgressDataPoints();
    body["game_coins"] = fresh->getProgressDataCoins();
    body["game_custom"] = fresh->getProgressDataJson();
    addCustomFields(body, customFieldsOf(*fresh), true);
}

void addProgress(Json::Value& body, const LoginManager::RequestDataStruct& data, SaveData& saved) {
    body["game_level"] = data.level;
    body["game_points"] = data.points;
    body["game_coins"] = data.coins;
    body["game_custom"] = data.progress;
    addCustomFields(body, data.customFields, false);
    // A negative id means no booked transaction is known yet, so the queue is held back. The ids
    // are updated before the queue is read, so that the body carries the current ones.
    if (saved.getLastTransactionId() >= 0) {
        saved.updatePendingTransactionsIdsIfNeeded();
        body["game_coin_transactions"] = saved.getPendingTransactions();
    }
    addUnlessEmpty(body, "game_sync_timestamp", data.syncTimestamp);
}

}  // namespace

// The request parameters are settled here, so whether to ask for friends is decided when the
// snapshot is taken, not when the body is built.
LoginManager::RequestDataStruct::RequestDataStruct(LoginManager& client)
    : params(client.getDefaultRequestParams()),
      loginId(client.saveData().getUserLoginID()),
      customFields(customFieldsOf(client.saveData())) {
    takeProgress(client.saveData());
}

// Leaves the parameters, login id and custom fields as they were, which lets merged progress go
// out under the saved account. strtod turns empty text into 0.
void LoginManager::RequestDataStruct::takeProgress(const SaveData& data) {
    syncTimestamp = data.getGameSyncTimestamp();
    level = std::strtod(data.getProgressDataLevel().c_str(), nullptr);
    points = std::strtod(data.getProgressDataPoints().c_str(), nullptr);
    coins = std::strtod(data.getProgressDataCoins().c_str(), nullptr);
    progress = data.getProgressDataJson();
}

Json::Value LoginManager::buildLoginRequestWithData(const RequestDataStruct& data) {
    Json::Value body;
    addDevice(body);
    const Json::Value today = saveData().getLocalTopToday();
    for (const char* name : {"day_score", "day_score_timestamp"}) body[name] = json::member(today, name);
    // A reference into the body, so the flags set on the next line become part of the request.
    Json::Value& params = body["request"] = data.params.isNull() ? getDefaultRequestParams() : data.params;
    if (data.forceReset) params["force"] = params["reset"] = true;

    // This progress belongs to the previous social user's account.
    if (hasSocialAccountChanged()) {
        // The parameters above are already fixed, so this acts on later logins: they ask for
        // friends until a list is stored again.
        lastFriendsTime_ = 0;
        handleFacebookUserChange();
        addSocialUser(body);
        addNewPlayersProgress(body);
        // Returning here keeps the saved login id, the pending transactions and the sync timestamp
        // out of the new user's request.
        return body;
    }

    if (FacebookManager::getInstance().isLoggedIn()) {
        addSocialUser(body);
    } else if (!saveData().getUserLoginID().empty() && saveData().getUserLoginType() == kSocialLogin) {
        // The account is a social one but nobody is signed in now, so the saved user id goes
        // without an access token.
        body["id_fb"] = saveData().getUserFBID();
    }
    // Empty and "0" are not login ids, so the key is left out for them.
    if (isLoginId(data.loginId)) body["id_login"] = data.loginId;
    addProgress(body, data, saveData());
    return body;
}

}  // namespace marevane
