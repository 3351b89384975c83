/*
 * Sends tagged requests to the social kit and sorts the answers by tag in `onAPI`, which stores
 * what is kept and posts a notification. A login, or a session found at construction, starts two
 * requests: the profile, and a chain in which the answer about app friends asks for invitable
 * friends and that answer asks for the pending requests. Game requests take another path, out
 * through `FacebookCustom` and back into the three `onGameRequest` methods.
 */
#include "framework/platform/FacebookManager.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "framework/data/Json.h"
#include "framework/platform/FacebookCustom.h"

namespace marevane {

using namespace engine;

namespace {

constexpr std::string_view kRequestsSuffix = "/apprequests";
constexpr const char* kFriendFields = "id,name,picture.width(100).height(100)";

void post(std::string_view name, const std::any& object = {}) {
    NotificationCenter::getInstance().post(name, object);
}

double now() {
    return Director::getInstance().clock().now();
}

SocialProfile readProfile(const Json::Value& user) {
    // Several keys walk down nested objects: text("picture", "data", "url") reads the "url" inside
    // "data" inside "picture".
    const auto text = [&user](auto... keys) { return json::asString(json::member(user, keys...)); };
    return {.name = text("name"),
            .firstName = text("first_name"),
            .lastName = text("last_name"),
            .gender = text("gender"),
            .birthday = text("birthday"),
            .locale = text("locale"),
            .pictureAddress = text("picture", "data", "url"),
            .email = text("email"),
            .location = text("location")};
}

}  // namespace

FacebookManager::FacebookManager() {
    kit_.initialise();
    kit_.setListener(this);
    // A session that is already open brings no `onLogin` from here, so its data is requested
    // directly.
    if (isLoggedIn()) initUserData();
}

FacebookManager::~FacebookManager() {
    // The kit holds a plain pointer to this object, which must not outlive it.
    kit_.setListener(nullptr);
}

void FacebookManager::login() {
    cleanData();
    // Set after `cleanData`, which clears this flag, and before the kit is called, so that an
    // answer given at once can clear it again.
    loggingIn_ = true;
    kit_.login({"user_friends", "email"});
}

void FacebookManager::logout() {
    kit_.logout();
    cleanData();
}

std::string FacebookManager::getPicturePath() const {
    using namespace std::string_view_literals;
    const std::string id = kit_.getUserId();
    // The id becomes part of a file name, so separators and the zero byte are refused. The `sv`
    // suffix matters: read as a C string, the set would end before its zero byte and lose it.
    if (id.empty() || id.find_first_of("/\\\0"sv) != std::string::npos) return {};
    return Director::getInstance().files().getWritablePath() + id + ".png";
}

void FacebookManager::cleanData() {
    profile_ = {};
    lastRequestsQuery_ = 0;
    loggingIn_ = false;
}

void FacebookManager::initUserData() {
    cleanData();
    getUserData();
    getAppFriends();
}

void FacebookManager::getUserData() {
    kit_.request("/me", "GET",
                 {{"fields", "name,first_name,last_name,gender,birthday,locale,email,location,picture"}},
                 FACEBOOK_TAG_GET_USER_DATA);
}

void FacebookManager::getAppFriends() {
    kit_.request("/me/friends", "GET", {{"fields", kFriendFields}}, FACEBOOK_TAG_GET_APP_FRIENDS);
}

void FacebookManager::getInvitableFriends() {
    kit_.request("/me/invitable_friends", "GET", {{"limit", "50"}, {"fields", kFriendFields}},
                 FACEBOOK_TAG_GET_INVITABLE_FRIENDS);
}

void FacebookManager::getRequests() {
    // The time is taken when the query is sent, not when it is answered, so a query that fails
    // also starts the waiting time.
    lastRequestsQuery_ = now();
    kit_.request("/me/apprequests", "GET", {{"limit", "30"}, {"fields", "id,from,action_type,object"}},
                 FACEBOOK_TAG_GET_APP_REQUESTS);
}

void FacebookManager::getRequestsIfNeeded() {
    // With the last query at 800, a call at 1000 sends nothing, as 200 is not above 300; a call at
    // 1101 does.
    if (now() - lastRequestsQuery_ > MIN_TIME_BETWEEN_APP_REQUESTS) getRequests();
}

void FacebookManager::deleteRequest(const std::string& requestId) {
    kit_.request("/" + requestId, "DELETE", {}, FACEBOOK_TAG_DELETE_APP_REQUEST);
}

void FacebookManager::checkAcceptedRequests(const std::vector<std::string>& ids) {
    logInfo("CHECK ACCEPTED REQUESTS");
    pendingRequestIds_ = ids;
    for (const std::string& id : ids) {
        // The path is also the tag, which is how `onAPI` learns whose answer it holds: "55" is
        // sent as "55/apprequests" and `stripId` cuts the last 12 characters. A leading slash
        // would stay in the id, and it would match no pending one.
        const std::string path = id + std::string(kRequestsSuffix);
        kit_.request(path, "GET", {{"fields", "application,created_time,from,to,id"}}, path);
    }
}

void FacebookManager::appRequest(const std::string& type, const std::vector<std::string>& ids) {
    FacebookCustom::getInstance().appRequest(type, ids);
}

void FacebookManager::onGameRequestSuccess(const std::string& result) {
    post(FACEBOK_REQUEST_SUCCEEDED, result);
}

void FacebookManager::onGameRequestFailed() {
    post(FACEBOK_REQUEST_FAILED);
}

void FacebookManager::onGameRequestCancel() {
    post(FACEBOK_REQUEST_CANCELED);
}

void FacebookManager::onLogin(bool loggedIn, const std::string& /*message*/) {
    // Cleared first, so observers of the notification no longer see a login in progress. On
    // success the old data is also wiped and the new requests are sent before the post; the
    // profile itself is announced later by its own event.
    loggingIn_ = false;
    if (loggedIn) initUserData();
    post(loggedIn ? DID_LOGIN : DID_NOT_LOGIN);
}

void FacebookManager::onAPI(const std::string& tag, const std::string& answer) {
    if (tag == FACEBOOK_TAG_GET_USER_DATA) {
        storeProfile(answer);
    } else if (tag == FACEBOOK_TAG_GET_APP_FRIENDS) {
        post(DID_GET_APP_FRIENDS);
        // The chain goes on whatever the answer holds, since this branch does not parse it. The
        // next one also continues after a failed parse.
        getInvitableFriends();
    } else if (tag == FACEBOOK_TAG_GET_INVITABLE_FRIENDS) {
        storeInvitableFriends(answer);
        getRequests();
    } else if (tag == FACEBOOK_TAG_GET_APP_REQUESTS) {
        post(DID_GET_APP_REQUESTS);
    } else if (tag == FACEBOOK_TAG_DELETE_APP_REQUEST) {
        post(DID_DELETE_REQUEST);
    } else if (checkSuffix(tag, kRequestsSuffix)) {
        // Only the size: the answer holds people's names and ids.
        logInfo("\n\nFacebookManager::checkAcceptedRequests >> msg is:\n({} bytes)\n\n\n", answer.size());
        collectAcceptedRequest(stripId(tag), answer);
    }
}

std::string FacebookManager::stripId(std::string_view text) {
    // Removing more characters than the view has is undefined, so a shorter text is cut to nothing
    // instead.
    text.remove_suffix(std::min(text.size(), kRequestsSuffix.size()));
    return std::string(text);
}

void FacebookManager::storeProfile(const std::string& answer) {
    const Json::Value user = json::parse(answer);
    // An answer that does not parse leaves the earlier profile in place, and only the event tells
    // the difference.
    if (!user.isNull()) profile_ = readProfile(user);
    post(user.isNull() ? DID_NOT_GET_USER_DATA : DID_GET_USER_DATA);
}

void FacebookManager::storeInvitableFriends(const std::string& answer) {
    const Json::Value friends = json::parse(answer);
    if (!friends.isNull()) invitableFriends_ = json::member(friends, "data");
    post(friends.isNull() ? DID_NOT_GET_INVITABLE_FRIENDS : DID_GET_INVITABLE_FRIENDS);
}

void FacebookManager::collectAcceptedRequest(const std::string& requestId, const std::string& answer) {
    const auto pending = std::ranges::find(pendingRequestIds_, requestId);
    const Json::Value document = json::parse(answer);
    const Json::Value& requests = json::elements(json::member(document, "data"));
    if (pending == pendingRequestIds_.end() || requests.empty()) return;

    // The first element alone decides: the whole list is kept under the request's id if its sender
    // is the current user.
    if (json::member(requests[0], "from", "id") == Json::Value(kit_.getUserId())) {
        acceptedRequests_[requestId] = requests;
    }
    pendingRequestIds_.erase(pending);
    // Answers may come in any order. With 7 and 8 pending, the first to be collected returns here,
    // and the second empties the list and leads to the one closing step.
    if (!pendingRequestIds_.empty()) return;

    if (acceptedRequests_.empty()) {
        logInfo(
            "FacebookManager::checkAcceptedRequests Non e' stata trovata nessuna game request per gli utenti "
            "selezionati");
    } else {
        post(REQUEST_CALLBACKS_READY, acceptedRequests_);
    }
}

}  // namespace marevane
