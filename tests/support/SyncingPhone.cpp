/*
 * Makes the Java side of a test engine answer as a device with a social network. The whole state
 * of that network is one shared string: empty while signed out, else the name of the user. The
 * Java handlers read or clear it, and signIn fills it before it tells the manager.
 */
#include "support/SyncingPhone.h"

#include "framework/data/SaveHelper.h"
#include "framework/platform/FacebookManager.h"
#include "framework/services/Utils.h"

namespace marevane::test {

using namespace engine;

SyncingPhone::SyncingPhone(const TestEngineOptions& options, const std::string& deviceId)
    : TestEngine(options), device(FakeDevice::install(*java, deviceId)) {
    // Each handler holds its own share of the string and not `this`, so all see the same user and
    // the string lives as long as the last handler.
    const auto define = [this](social_kit::Method method, auto handler) {
        java->define(kSocialKitService.method(method.name, method.signature),
                     [user = socialUser_, handler](const JavaArguments&) { return handler(*user); });
    };
    java->defineStatic(kSocialKitService.instanceGetter(),
                       [user = socialUser_](const JavaArguments&) { return JavaObject(user); });
    define(social_kit::kIsLoggedIn, [](const std::string& user) { return !user.empty(); });
    define(social_kit::kGetAccessToken, [](const std::string& user) { return user; });
    define(social_kit::kGetUserId,
           [](const std::string& user) { return user.empty() ? "" : socialIdOf(user); });
    define(social_kit::kLogout, [](std::string& user) {
        user.clear();
        return JavaValue();
    });
}

void SyncingPhone::signIn(const std::string& name) {
    FacebookManager& manager = FacebookManager::getInstance();
    *socialUser_ = name;
    // The name is stored first, so a question to the Java side during this call already finds the
    // user signed in. It goes into the JSON as it stands and must hold no quote or backslash.
    manager.onAPI(FacebookManager::FACEBOOK_TAG_GET_USER_DATA, R"({"first_name":")" + name + R"("})");
}

std::string SyncingPhone::socialIdOf(const std::string& name) {
    // Derived from the name alone, so the same user has the same id on every phone.
    return Utils::toLower(SaveHelper::getSHA1(name));
}

}  // namespace marevane::test
