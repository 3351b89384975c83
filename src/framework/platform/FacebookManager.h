#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "engine/core/Singleton.h"
#include "framework/platform/SocialKit.h"

namespace marevane {

/// The signed-in user. Every text is empty until the network has answered, and none is ever logged.
struct SocialProfile {
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string gender;
    std::string birthday;
    std::string locale;
    std::string pictureAddress;
    std::string email;
    std::string location;
};

/// Logs the player in to the social network, keeps the profile and announces every outcome by
/// notification.
class FacebookManager : public engine::Singleton<FacebookManager>, public SocialKitListener {
public:
    static constexpr const char* FACEBOOK_TAG_GET_INVITABLE_FRIENDS = "FACEBOOK_TAG_GET_INVITABLE_FRIENDS";
    static constexpr const char* FACEBOOK_TAG_GET_APP_FRIENDS = "FACEBOOK_TAG_GET_APP_FRIENDS";
    static constexpr const char* FACEBOOK_TAG_GET_USER_DATA = "FACEBOOK_TAG_GET_USER_DATA";
    static constexpr const char* FACEBOOK_TAG_GET_APP_REQUESTS = "FACEBOOK_TAG_GET_APP_REQUESTS";
    static constexpr const char* FACEBOOK_TAG_DELETE_APP_REQUEST = "FACEBOOK_TAG_DELETE_APP_REQUEST";

    static constexpr const char* DID_LOGIN = "facebookDidLogin";
    static constexpr const char* DID_NOT_LOGIN = "facebookDidNotLogin";
    static constexpr const char* DID_GET_USER_DATA = "facebookDidGetUserData";
    static constexpr const char* DID_NOT_GET_USER_DATA = "facebookDidNotGetUserData";
    static constexpr const char* DID_GET_INVITABLE_FRIENDS = "facebookDidGetInvitableFriends";
    static constexpr const char* DID_NOT_GET_INVITABLE_FRIENDS = "facebookDidNotGetInvitableFriends";
    static constexpr const char* DID_GET_APP_FRIENDS = "facebookDidGetAppFriends";
    static constexpr const char* DID_NOT_GET_APP_FRIENDS = "facebookDidNotGetAppFriends";
    static constexpr const char* DID_GET_APP_REQUESTS = "fadebookDidGetAppRequests";
    static constexpr const char* DID_NOT_GET_APP_REQUESTS = "fadebookDidNotGetAppRequests";
    static constexpr const char* DID_DELETE_REQUEST = "fadebookDidDeleteRequest";
    /// Carries a `Json::Value`: request id to the "data" of its answer.
    static constexpr const char* REQUEST_CALLBACKS_READY = "apprequestCallbacksReceived";
    /// Carries the result as a `std::string`.
    static constexpr const char* FACEBOK_REQUEST_SUCCEEDED = "facebookRequestSucceeded";
    static constexpr const char* FACEBOK_REQUEST_FAILED = "facebookRequestFailed";
    static constexpr const char* FACEBOK_REQUEST_CANCELED = "facebookRequestCanceled";

    /// Seconds.
    static constexpr double MIN_TIME_BETWEEN_APP_REQUESTS = 300;

    FacebookManager();
    ~FacebookManager() override;

    bool isLoggedIn() const { return kit_.isLoggedIn(); }
    bool isLoggingIn() const { return loggingIn_; }
    void login();
    void logout();

    const SocialProfile& profile() const { return profile_; }
    const Json::Value& invitableFriends() const { return invitableFriends_; }
    /// Empty when there is no user id, or one that is no plain file name.
    std::string getPicturePath() const;

    void cleanData();
    void initUserData();

    // Graph API requests.
    void getUserData();
    void getAppFriends();
    void getInvitableFriends();
    void getRequests();
    void getRequestsIfNeeded();
    void deleteRequest(const std::string& requestId);
    void checkAcceptedRequests(const std::vector<std::string>& ids);

    // Game requests.
    void appRequest(const std::string& type, const std::vector<std::string>& ids);
    void onGameRequestSuccess(const std::string& result);
    void onGameRequestFailed();
    void onGameRequestCancel();

    void onLogin(bool loggedIn, const std::string& message) override;
    void onAPI(const std::string& tag, const std::string& answer) override;

    static bool checkSuffix(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    /// The text without as many last characters as "/apprequests" has.
    static std::string stripId(std::string_view text);

private:
    void storeProfile(const std::string& answer);
    void storeInvitableFriends(const std::string& answer);
    void collectAcceptedRequest(const std::string& requestId, const std::string& answer);

    SocialKit& kit_ = SocialKit::getInstance();
    SocialProfile profile_;
    std::vector<std::string> pendingRequestIds_;
    Json::Value acceptedRequests_;
    Json::Value invitableFriends_;
    bool loggingIn_ = false;
    double lastRequestsQuery_ = 0;
};

}  // namespace marevane
