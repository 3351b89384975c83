/*
 * Runs the login cycle: when a login may leave, when it is repeated, and which sign-in state it
 * reflects. Logins start from the periodic sync timer, a one-second retry, alert choices or a
 * social logout, and pass through loginRequestWithData, which lets one handled login run at a
 * time. The save data decides whether the timer runs at all, and sign-in and sign-out stop it
 * before they change the user. init must come first, as it sets the save data pointer the other
 * methods use.
 */
#include "framework/backend/LoginManager.h"

#include <cmath>

#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/EventNames.h"
#include "framework/platform/FacebookManager.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/Utils.h"

using namespace engine;

namespace marevane {
namespace {

constexpr auto kSyncTimer = "loginSyncRequest";
constexpr float kSyncSeconds = 60;
constexpr auto kRetryTimer = "ENQUEUE_LOGIN_REQUEST_SCHEDULER_KEY";
constexpr float kRetrySeconds = 1;
constexpr double kFriendsFreshSeconds = 300;
/// A sound server needs two: to start over after a deactivation, then to force the progress on an account.
constexpr int kMaxRepeatedLogins = 4;

Scheduler& scheduler() {
    return Director::getInstance().scheduler();
}

}  // namespace

bool LoginManager::init() {
    saveData_ = &GameSaveData::getInstance();
    if (saveData().getRemoteSyncStatus()) startSyncUpdate(true);

    NotificationCenter& center = NotificationCenter::getInstance();
    const auto observeChoice = [&](const char* name, void (LoginManager::*choice)(const Json::Value&)) {
        center.addObserver(this, name, [this, choice](const std::any& object) {
            // The pointer form of any_cast gives null for another type, so a notification with a
            // different or null payload is ignored.
            const auto* answer = std::any_cast<const Json::Value*>(&object);
            if (answer && *answer) (this->*choice)(**answer);
        });
    };
    observeChoice(events::kAlertNodeExternalSyncRemote, &LoginManager::externalSyncRemote);
    observeChoice(events::kAlertNodeExternalSyncLocal, &LoginManager::externalSyncLocal);
    observeChoice(events::kAlertNodeSwitchUserRemote, &LoginManager::switchUserRemote);
    observeChoice(events::kAlertNodeSwitchUserLocal, &LoginManager::switchUserLocal);
    center.addObserver(this, events::kAlertNodeSwitchUserOffline, [this] { switchUserOffline(); });

    // After a social login that succeeds, it is the screen that sends the login.
    for (const char* failure : {FacebookManager::DID_NOT_LOGIN, FacebookManager::DID_NOT_GET_USER_DATA}) {
        center.addObserver(this, failure, [this] {
            // facebookLogin stopped the timer, so a failed sign-in has to start it again; with
            // syncing off, only the end is announced.
            if (saveData().getRemoteSyncStatus()) {
                startSyncUpdate(true);
            } else {
                post(DID_FINISH_LOGIN_SYNC);
            }
        });
    }
    return true;
}

bool LoginManager::loginRequest(bool forceReset) {
    RequestDataStruct data(*this);
    data.forceReset = forceReset;
    if (!loginRequestWithData(data, true)) return false;

    // Restarts the 60 seconds from this login, so the timer does not fire shortly after a manual
    // one. A queued retry is no longer needed either.
    if (saveData().getRemoteSyncStatus()) startSyncUpdate(false);
    unscheduleQueuedLoginRequest();
    return true;
}

bool LoginManager::loginRequestWithData(const RequestDataStruct& data, bool handleAnswer) {
    if (loginInProgress_ || NativeUtils::getPersistentId().empty()) return false;

    if (handleAnswer) {
        post(DID_START_LOGIN_REQUEST);
        // Recorded after the start notification, so coins changed by its observers count as part
        // of this login. The answer's balance is accepted only if the amount is still the same.
        coinsAtLogin_ = saveData().getCoins();
    }
    // A login whose answer is not handled leaves the flag down, since nothing would clear it
    // later.
    loginInProgress_ = handleAnswer;
    backendRequest(kLogin, buildLoginRequestWithData(data), handleAnswer, "");
    return true;
}

void LoginManager::loginAgain(bool forceReset) {
    // Repeats 1 to 4 go out; the fifth announces a failure instead, which breaks an endless
    // exchange with the server.
    if (++repeatedLogins_ > kMaxRepeatedLogins) {
        announceFailure();
        return;
    }
    loginRequest(forceReset);
}

bool LoginManager::enqueueLoginRequest() {
    // Drops the pending retry first, so calling this again while one is waiting does not leave
    // two.
    unscheduleQueuedLoginRequest();
    if (loginRequest(false)) return true;
    scheduler().schedule(this, kRetryTimer, kRetrySeconds, [this](float) { enqueueLoginRequest(); });
    return false;
}

void LoginManager::unscheduleQueuedLoginRequest() {
    scheduler().unschedule(this, kRetryTimer);
}

void LoginManager::startSyncUpdate(bool sendNow) {
    stopSyncUpdate();
    // The result is not needed: if this login is refused, the timer set next tries again after 60
    // seconds.
    if (sendNow) loginRequest(false);
    scheduler().schedule(this, kSyncTimer, kSyncSeconds, [this](float) { loginRequest(false); });
}

void LoginManager::stopSyncUpdate() {
    scheduler().unschedule(this, kSyncTimer);
}

bool LoginManager::shouldRequestFriendsOnLogin() const {
    const SocialKit& social = SocialKit::getInstance();
    const bool signedIn = FacebookManager::getInstance().isLoggedIn();
    if (!signedIn && saveData().getUserLoginType() != kSocialLogin) return false;
    // Another signed-in user needs a new list at once. Otherwise age decides: stored at 1000, the
    // list is still fresh at 1200 and stale at 1301. The absolute value also makes it stale when
    // the clock is set back, as at 600.
    return (signedIn && social.getUserId() != saveData().getUserFBID()) ||
           std::abs(Utils::getTimeStamp() - lastFriendsTime_) > kFriendsFreshSeconds;
}

bool LoginManager::isLoggedIn() const {
    const std::string type = saveData().getUserLoginType();
    return isLoginId(saveData().getUserLoginID()) && (type == kDeviceLogin || type == kSocialLogin);
}

bool LoginManager::hasSocialAccountChanged() const {
    // A saved device login does not count as a change, so a player who signs in for the first time
    // keeps the local progress.
    return FacebookManager::getInstance().isLoggedIn() && saveData().getUserLoginType() == kSocialLogin &&
           SocialKit::getInstance().getUserId() != saveData().getUserFBID();
}

void LoginManager::logout() {
    stopSyncUpdate();
    // The friends list is emptied below, so the next login has to be free to ask for it again.
    lastFriendsTime_ = 0;
    GameSaveData& data = saveData();
    data.setUserLoginID("");
    data.setLoginData({});
    data.setDeviceData({});
    data.setFriendsData({});
    data.setLeaderboardLevel({});
    data.setLeaderboardPoints({});
    data.setUsersLevel({});
    data.setUsersPoints({});
    post(DID_LOGOUT);
}

void LoginManager::facebookLogin() {
    stopSyncUpdate();
    lastFriendsTime_ = 0;
    FacebookManager::getInstance().login();
    post(DID_START_FACEBOOK_LOGIN);
}

void LoginManager::facebookLogout() {
    stopSyncUpdate();
    FacebookManager::getInstance().logout();
    // Runs after the logout, so the login sent here no longer carries the access token.
    if (saveData().getRemoteSyncStatus()) startSyncUpdate(true);
    post(DID_FACEBOOK_LOGOUT);
}

Json::Value LoginManager::getDefaultRequestParams() {
    return getDefaultRequestParams(shouldRequestFriendsOnLogin());
}

void LoginManager::post(const char* name) {
    NotificationCenter::getInstance().post(name);
}

void LoginManager::postUsersData(const Json::Value& users) {
    // Observers get the address of the caller's value, so one that keeps the list must copy it.
    NotificationCenter::getInstance().post(DID_GET_LEADERBOARD_USERS_DATA, &users);
}

}  // namespace marevane
