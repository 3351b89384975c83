#include "framework/platform/SocialKit.h"

#include "engine/app/Director.h"
#include "framework/data/Json.h"

namespace marevane {

using namespace engine;
using namespace social_kit;

namespace {

std::optional<JavaValue> call(Method method, const JavaArguments& arguments = {}) {
    return kSocialKitService.call(method.name, method.signature, arguments);
}

}  // namespace

void SocialKit::initialise() {
    call(kInitialise);
}

bool SocialKit::isLoggedIn() const {
    return javaResult<bool>(call(kIsLoggedIn));
}

void SocialKit::login(const std::vector<std::string>& readPermissions) {
    Json::Value permissions(Json::arrayValue);
    for (const std::string& permission : readPermissions) permissions.append(permission);
    // The screens wait behind an overlay until there is a result.
    if (!call(kLogin, {json::write(permissions)})) receiveLoginResult(false, "unavailable");
}

void SocialKit::logout() {
    call(kLogout);
}

std::string SocialKit::getUserId() const {
    return javaResult<std::string>(call(kGetUserId));
}

std::string SocialKit::getAccessToken() const {
    return javaResult<std::string>(call(kGetAccessToken));
}

void SocialKit::request(const std::string& path, const std::string& method, const Parameters& parameters,
                        const std::string& tag) {
    Json::Value members(Json::objectValue);
    for (const auto& [key, value] : parameters) members[key] = value;
    if (!call(kRequest, {path, method, json::write(members), tag})) receiveAnswer(tag, "");
}

void SocialKit::receiveLoginResult(bool loggedIn, std::string message) {
    Director::getInstance().scheduler().performOnEngineThread([loggedIn, message = std::move(message)] {
        if (SocialKitListener* listener = getInstance().listener_) listener->onLogin(loggedIn, message);
    });
}

void SocialKit::receiveAnswer(std::string tag, std::string answer) {
    Director::getInstance().scheduler().performOnEngineThread(
        [tag = std::move(tag), answer = std::move(answer)] {
            if (SocialKitListener* listener = getInstance().listener_) listener->onAPI(tag, answer);
        });
}

}  // namespace marevane
