#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "engine/core/Object.h"

namespace engine {
struct HttpResponse;
}

namespace marevane {

class CustomSaveData;
class GameSaveData;
class SaveData;

/// The backend client: signed requests, and the login that keeps the server's copy of the progress and the
/// coins up to date. Callers learn results from notifications and from the save data. Engine thread only.
class LoginManager : public engine::Object {
public:
    static constexpr auto DID_START_LOGIN_REQUEST = "LoginManagerDidStartLoginRequest";
    /// Follows a stored login answer, and every failed request.
    static constexpr auto DID_FINISH_LOGIN_SYNC = "LoginManagerDidFinishLoginSync";
    static constexpr auto DID_FAIL = "LoginManagerDidFail";
    static constexpr auto DID_CANCEL = "LoginManagerDidCancel";
    static constexpr auto DID_LOGIN = "LoginManagerDidLogin";
    static constexpr auto DID_SYNC = "LoginManagerDidSync";
    static constexpr auto DID_LOGOUT = "LoginManagerDidLogout";
    static constexpr auto DID_GET_FRIENDS_DATA = "LoginManagerDidGetFriendsData";
    /// Carries a `const Json::Value*`.
    static constexpr auto DID_GET_LEADERBOARD_USERS_DATA = "LoginManagerDidGetLeaderboardUsersData";
    static constexpr auto DID_START_FACEBOOK_LOGIN = "LoginManagerDidStartFacebookLogin";
    static constexpr auto DID_FACEBOOK_LOGOUT = "LoginManagerDidFacebookLogout";
    static constexpr auto DID_EXTERNAL_SYNC_LOCAL = "LoginManagerDidExternalSyncLocal";
    static constexpr auto DID_EXTERNAL_SYNC_REMOTE = "LoginManagerDidExternalSyncRemote";
    static constexpr auto DID_SWITCH_USER_LOCAL = "LoginManagerDidSwitchUserLocal";
    static constexpr auto DID_SWITCH_USER_REMOTE = "LoginManagerDidSwitchUserRemote";
    static constexpr auto DID_SWITCH_USER_OFFLINE = "LoginManagerDidSwitchUserOffline";
    static constexpr auto DID_REPLACE_LOCAL_PROGRESS = "LoginManagerDidReplaceLocalProgress";
    static constexpr auto DID_MERGE_REMOTE_PROGRESS = "LoginManagerDidMergeRemoteProgress";
    static constexpr auto DID_EXTERNAL_SYNC_MERGE_PROGRESS_AND_SAVE =
        "LoginManagerDidExternalSyncMergeProgressAndSave";
    static constexpr auto DID_EXTERNAL_SYNC_MERGE_PROGRESS_AND_SEND_ONLY =
        "LoginManagerDidExternalSyncMergeProgressAndSendOnly";

    /// Login types, as the backend sets them.
    static constexpr auto kDeviceLogin = "10";
    static constexpr auto kSocialLogin = "30";

    /// The snapshot of the save data that one login body is built from.
    struct RequestDataStruct {
        explicit RequestDataStruct(LoginManager& client);
        /// Replaces the sync timestamp, the three counters and the progress text.
        void takeProgress(const SaveData& data);

        Json::Value params;
        std::string loginId;
        std::string syncTimestamp;
        double level = 0;
        double points = 0;
        double coins = 0;
        std::string progress;
        std::array<std::string, 5> customFields;
        bool forceReset = false;
    };

    bool init() override;

    // Transport

    /// The answer reaches `handleResponse` under `tag`, or under `name` when the tag is empty.
    void backendRequest(const std::string& name, Json::Value body, bool handleAnswer, const std::string& tag);
    void customRequest(const std::string& name, Json::Value body, bool handleAnswer, const std::string& tag);
    void usersRequest(Json::Value body);
    void backendResponse(const engine::HttpResponse& response);

    // Logging in

    /// False, and nothing is queued, while a login is under way or the device has no id.
    bool loginRequest(bool forceReset);
    bool loginRequestWithData(const RequestDataStruct& data, bool handleAnswer);
    Json::Value buildLoginRequestWithData(const RequestDataStruct& data);
    /// Tries again every second until a login goes out.
    bool enqueueLoginRequest();
    void unscheduleQueuedLoginRequest();
    void startSyncUpdate(bool sendNow);
    void stopSyncUpdate();
    bool shouldRequestFriendsOnLogin() const;
    bool isLoggedIn() const;
    bool isLoginInProgress() const { return loginInProgress_; }
    void logout();
    virtual void facebookLogin();
    void facebookLogout();

    // Answers

    virtual void handleResponse(const std::string& tag, const Json::Value& data);
    void handleResponseData(const Json::Value& answer);
    void handleResponseData(const Json::Value& answer, const std::string& previousLoginId);
    bool isLocalVersionOutdatedForServerResponse(const Json::Value& answer) const;
    void updateCoinsAmountAndTransactionsForResponse(const Json::Value& answer);

    // Ways out when the server's progress is not the local one. An alert may choose the first five by
    // posting "alertNodeExternalSyncLocal" and the like with the answer as a `const Json::Value*`.

    void externalSyncLocal(const Json::Value& answer);
    void externalSyncRemote(const Json::Value& answer);
    void switchUserLocal(const Json::Value& answer);
    void switchUserRemote(const Json::Value& answer);
    void switchUserOffline();
    void externalSyncMergeProgressAndSave(const Json::Value& answer);
    void externalSyncMergeProgressAndSendOnly(const Json::Value& answer);
    void updateLocalProgress(const Json::Value& progress);
    void mergeWithRemoteProgress(const Json::Value& progress);
    Json::Value getMergedProgressFromRemoteProgressData(const Json::Value& progress);

    // Friends

    /// Tells the friends whom the player has passed between two rankings.
    void sendLeaderboardPushIfNeeded(const Json::Value& previous, const Json::Value& current);
    void sendPushNotificationLeaderboardSurpass(const std::vector<std::string>& loginIds);
    void pushRequest(const Json::Value& pushes);
    /// Accepted invitations earn nothing.
    void checkForFacebookInviteAccepted(const Json::Value& /*friends*/) {}

    // What the game decides

    virtual Json::Value getDefaultRequestParams();
    virtual Json::Value getDefaultRequestParams(bool withFriends) = 0;
    virtual void handleLoginDeactivated() = 0;
    /// The account was used on another device.
    virtual void handle6N(const Json::Value& answer) = 0;
    /// The answer carries another login id than the saved one.
    virtual void handle2N(const Json::Value& answer) = 0;
    virtual void handleLocalVersionOutdatedForServerResponse(const Json::Value& answer) = 0;
    virtual void handleFacebookUserChange() = 0;
    virtual void didChangeSaveData() = 0;
    virtual Json::Value getMergedProgressDataCustom(const Json::Value& remote) = 0;
    virtual engine::Ref<CustomSaveData> getCustomSaveDataWithProgressData(const Json::Value& progress) = 0;

protected:
    static constexpr auto kLogin = "login";
    static constexpr auto kUsers = "users";
    static constexpr auto kPush = "push";

    GameSaveData& saveData() const { return *saveData_; }
    static void post(const char* name);
    static void postUsersData(const Json::Value& users);

    /// A login that an answer asked for. A server that keeps asking is given up on until the next event.
    void loginAgain(bool forceReset);

private:
    static void announceFailure();
    void dispatch(const engine::HttpResponse& response);
    void handleLoginAnswer(const Json::Value& answer);
    void storeSyncTimestamp(const Json::Value& answer);
    void storeFriends(const Json::Value& friends, double time);
    void takeRemoteProgress(const Json::Value& answer, const char* notification);
    void finishReplacing(const Json::Value& answer, const std::string& previousLoginId,
                         const char* notification);
    static bool isLoginId(const std::string& id) { return !id.empty() && id != "0"; }
    bool hasSocialAccountChanged() const;

    GameSaveData* saveData_ = nullptr;
    double lastFriendsTime_ = 0;  ///< Unix time in whole seconds; 0 makes the next login ask for friends.
    bool loginInProgress_ = false;
    int repeatedLogins_ = 0;
    std::optional<int> coinsAtLogin_;  ///< The balance when the login under way left.
};

}  // namespace marevane
