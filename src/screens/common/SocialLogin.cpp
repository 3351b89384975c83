#include "screens/common/SocialLogin.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "framework/backend/CustomLoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/FacebookManager.h"
#include "screens/common/Sounds.h"

namespace marevane {

using namespace engine;

namespace {

/// Nothing is lost by giving up: a later login request carries a sign-in that came too late.
constexpr float kPatienceSeconds = 60;

}  // namespace

bool hasSocialLogin() {
    return GameSaveData::getInstance().getUserLoginType() == LoginManager::kSocialLogin;
}

Weak<SocialLogin> SocialLogin::start(Node& screen, Finished finished) {
    playClick();
    const auto login = screen.add(make<SocialLogin>(std::move(finished)), kZOrder);
    CustomLoginManager::getInstance().facebookLogin();
    return login;
}

bool SocialLogin::init() {
    auto& events = NotificationCenter::getInstance();
    events.addObserver(this, FacebookManager::DID_LOGIN, [this] { fbDidLoginCallback(); });
    events.addObserver(this, FacebookManager::DID_NOT_LOGIN, [this] { fbDidNotLoginCallback(); });
    run(after(kPatienceSeconds, [this] { finish(); }));
    scheduleUpdate();
    return LoadingUI::init();
}

void SocialLogin::fbDidLoginCallback() {
    auto& events = NotificationCenter::getInstance();
    events.removeAllObservers(this);
    stage_ = Stage::WaitingForTurn;
    // The first name comes with the profile, a moment later. A login that left without it is sent again.
    events.addObserver(this, FacebookManager::DID_GET_USER_DATA, [this] { stage_ = Stage::WaitingForTurn; });
}

void SocialLogin::fbDidNotLoginCallback() {
    NotificationCenter::getInstance().removeAllObservers(this);
    stage_ = Stage::Answered;
}

// The client is watched, not listened to: an answer that it ignores is not announced, and the failure of
// any other request is announced like the end of a login.
void SocialLogin::update(float /*seconds*/) {
    auto& backend = CustomLoginManager::getInstance();
    if (!backend.isLoginInProgress()) {
        if (stage_ == Stage::WaitingForTurn) {
            stage_ = backend.loginRequest(false) ? Stage::AskingBackend : Stage::Answered;
        } else if (stage_ == Stage::AskingBackend) {
            stage_ = Stage::Answered;
        }
    }
    if (stage_ == Stage::Answered) finish();
}

void SocialLogin::finish() {
    removeFromParent();
    finished_(hasSocialLogin());
}

}  // namespace marevane
