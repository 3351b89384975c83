/*
 * Sends signed JSON requests to the backend and routes the answers. backendRequest stamps the body
 * with game and app version, signs it and gives the request a tag; the tag comes back with the
 * response and tells backendResponse and dispatch what was asked. An answer that is authentic and
 * reports OK goes to handleResponse, while any other wanted answer is announced as a failure.
 * Login bookkeeping is updated around that dispatch.
 */
#include <algorithm>

#include "engine/app/Director.h"
#include "engine/net/HttpClient.h"
#include "framework/Settings.h"
#include "framework/backend/LoginManager.h"
#include "framework/data/Json.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/Utils.h"

using namespace engine;

namespace marevane {
namespace {

constexpr int kGameId = 5;
constexpr int kHttpOk = 200;
constexpr int kLoginDeactivated = 107;
constexpr auto kUnwantedAnswer = "abortRequest";

// True when at least one entry of the errors list carries the code, wherever it stands: codes 3
// and 107 together still count.
bool reportsDeactivation(const Json::Value& envelope) {
    const Json::Value& errors = json::elements(json::member(envelope, "errors"));
    return std::any_of(errors.begin(), errors.end(), [](const Json::Value& error) {
        return json::asInt(json::member(error, "code")) == kLoginDeactivated;
    });
}

}  // namespace

void LoginManager::backendRequest(const std::string& name, Json::Value body, bool handleAnswer,
                                  const std::string& tag) {
    body["id_game"] = kGameId;
    body["app_version"] = NativeUtils::getAppVersion();
    body["app_version_code"] = NativeUtils::getAppVersionCode();
    std::string text = json::write(body);
    // Has to happen before signing, because the signature covers the exact text that is sent.
    text.pop_back();  // the writer's newline

    const Settings& settings = Settings::getInstance();
    HttpRequest request =
        Utils::newAuthenticatedPostRequest(settings.backendAddress + "/1/" + name, settings.signingKey, text);
    request.tag = tag.empty() ? name : tag;
    // Replaces even a tag the caller chose, so backendResponse drops the answer, failures
    // included, before anything is posted.
    if (!handleAnswer) request.tag = kUnwantedAnswer;
    Director::getInstance().http().send(
        std::move(request),
        whileAlive(this, [this](const HttpResponse& response) { backendResponse(response); }));
}

void LoginManager::customRequest(const std::string& name, Json::Value body, bool handleAnswer,
                                 const std::string& tag) {
    backendRequest(name, std::move(body), handleAnswer, tag);
}

void LoginManager::usersRequest(Json::Value body) {
    backendRequest(kUsers, std::move(body), true, "");
}

void LoginManager::backendResponse(const HttpResponse& response) {
    if (response.request.tag == kUnwantedAnswer) return;
    // Cleared before dispatch, so that a handler which starts another login can set it again. The
    // check after dispatch then finds it set and keeps the repeat count and the coins noted at
    // login for that next round.
    if (response.request.tag == kLogin) loginInProgress_ = false;
    dispatch(response);
    if (!loginInProgress_) {
        repeatedLogins_ = 0;
        coinsAtLogin_.reset();
    }
}

void LoginManager::dispatch(const HttpResponse& response) {
    const bool authentic = response.status == kHttpOk &&
                           Utils::isResponseAuthentic(Settings::getInstance().signingKey, response);
    // A refused response is treated as an empty envelope. Its body is not even parsed, so it can
    // neither deliver data nor report a deactivation.
    const Json::Value envelope = authentic ? json::parse(response.body) : Json::Value();
    if (json::member(envelope, "status") == "OK") {
        handleResponse(response.request.tag, json::member(envelope, "data"));
        return;
    }
    announceFailure();
    if (reportsDeactivation(envelope)) handleLoginDeactivated();
}

// Runs for any failed request whose answer was wanted, not just for a login. The finish event
// follows the failure, so listeners waiting for the end of a sync hear of it in either case.
void LoginManager::announceFailure() {
    post(DID_FAIL);
    post(DID_FINISH_LOGIN_SYNC);
}

}  // namespace marevane
