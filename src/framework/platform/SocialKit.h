#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "framework/platform/JavaService.h"

namespace marevane {

constexpr JavaService kSocialKitService{"korvasoft/KVLibs/KVSocialKit"};

/// The methods of the kit's Java object. Lists and maps travel as JSON text.
namespace social_kit {

struct Method {
    const char* name;
    const char* signature;
};

constexpr Method kInitialise{"initialise", "()V"};
constexpr Method kIsLoggedIn{"isLoggedIn", "()Z"};
constexpr Method kLogin{"login", "(Ljava/lang/String;)V"};  ///< Takes the read permissions.
constexpr Method kLogout{"logout", "()V"};
constexpr Method kGetUserId{"getUserId", "()Ljava/lang/String;"};
constexpr Method kGetAccessToken{"getAccessToken", "()Ljava/lang/String;"};
/// Takes the path, the HTTP method, the parameters and the tag.
constexpr Method kRequest{"request",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};

}  // namespace social_kit

/// Hears the kit's results, on the engine thread.
class SocialKitListener {
public:
    virtual ~SocialKitListener() = default;

    virtual void onLogin(bool loggedIn, const std::string& message) = 0;
    virtual void onAPI(const std::string& tag, const std::string& answer) = 0;

    // Results of things that the game never asks for; a listener need not care.
    virtual void onShareSucceeded(const std::string& /*message*/) {}
    virtual void onShareFailed(const std::string& /*message*/) {}
    virtual void onShareCancelled() {}
    virtual void onPermissionResult(bool /*granted*/, const std::string& /*message*/) {}
    virtual void onFriendsFetched(bool /*succeeded*/, const std::string& /*message*/) {}
    virtual void onInvitableFriendsReceived(const std::string& /*friends*/) {}
    virtual void onInviteByIdsResult(bool /*succeeded*/, const std::string& /*message*/) {}
    virtual void onInviteResult(bool /*succeeded*/, const std::string& /*message*/) {}
    virtual void onUserInfo(const std::string& /*user*/) {}
};

/// The social network, as the host's Java class gives it. Without that class nobody is logged in and
/// every login fails. Engine thread only, except where said.
class SocialKit : public engine::Singleton<SocialKit> {
public:
    using Parameters = std::map<std::string, std::string>;

    void initialise();
    /// Not owned; null for none.
    void setListener(SocialKitListener* listener) { listener_ = listener; }

    /// Also true for a login remembered from an earlier run.
    bool isLoggedIn() const;
    void login(const std::vector<std::string>& readPermissions);
    void logout();
    /// Empty when nobody is logged in.
    std::string getUserId() const;
    /// A secret: never log it.
    std::string getAccessToken() const;

    /// A Graph API request; its answer comes to the listener under the same tag.
    void request(const std::string& path, const std::string& method, const Parameters& parameters,
                 const std::string& tag);

    // Where the Java side reports, on any thread. The listener hears of it at the next frame.
    static void receiveLoginResult(bool loggedIn, std::string message);
    static void receiveAnswer(std::string tag, std::string answer);

private:
    SocialKitListener* listener_ = nullptr;
};

}  // namespace marevane
