/*
 * Builds the leaderboards screen and keeps its two panels up to date. init fills them from the
 * cached rankings and asks for a login, whose answer leads to loginCallback, which asks for fresh
 * rankings. The answers meet in markReady, which notes them in ready_; once the set is complete,
 * checkForReadyToShow redraws both panels. A social login started from here sets loading_, which
 * holds back the tabs and the back button until fbConfirmLoginCallback.
 */
#include "screens/leaderboard/LeaderboardUI.h"

#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/backend/CustomLoginManager.h"
#include "framework/platform/GameEvents.h"
#include "screens/common/Board.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"
#include "screens/common/SocialLogin.h"
#include "screens/common/Sounds.h"
#include "screens/flow/UIManager.h"
#include "screens/leaderboard/LeaderboardPanel.h"

namespace marevane {

using namespace engine;

namespace {

/// Room for the title, the panels' own titles and the panels.
constexpr float kBoardHeight = 720;

}  // namespace

bool LeaderboardUI::init() {
    setName("LEADERBOARD");
    const auto board = add(makeBoard(kBoardHeight));
    const auto title = board->add(makeLabel("LEADERBOARDS", 100));
    title->setPosition({board->getWidth() / 2, board->getHeight() - 0.75f * title->getHeight()});
    // The panels are centred in the height the title leaves: with a title 100 high, (720 - 125) /
    // 2 puts them at 297.5.
    addPanels(*board, (board->getHeight() - 1.25f * title->getHeight()) / 2);

    // The way back is up from here.
    back_ = at(topLeft(), makeButton("button_back.png", onTap(this, &LeaderboardUI::backCallback)));
    back_->setScaleY(-1);
    add(Menu::create({back_}));

    showTopSP();
    showTopMP();
    showGlobalSP();
    showGlobalMP();
    showFriendSP();
    showFriendMP();

    // Observed before the request goes out, so that an answer coming at once is not missed.
    observe(LoginManager::DID_FINISH_LOGIN_SYNC, &LeaderboardUI::loginCallback);
    CustomLoginManager::getInstance().loginRequest(false);
    return true;
}

void LeaderboardUI::backCallback(Object* /*sender*/) {
    if (isBusy()) return;
    // Disabled at once, so that a second tap cannot ask the screen flow to go back twice.
    back_->setEnabled(false);
    UIManager::getInstance().backCallback(nullptr);
}

void LeaderboardUI::globalSPCallback(Object* /*sender*/) {
    selectTab(*singlePlayer_, LdbScope::Global);
}

void LeaderboardUI::friendSPCallback(Object* /*sender*/) {
    selectTab(*singlePlayer_, LdbScope::Friends);
}

void LeaderboardUI::globalMPCallback(Object* /*sender*/) {
    selectTab(*multiplayer_, LdbScope::Global);
}

void LeaderboardUI::friendMPCallback(Object* /*sender*/) {
    selectTab(*multiplayer_, LdbScope::Friends);
}

void LeaderboardUI::fbLoginCallback(Object* /*sender*/) {
    if (isBusy()) return;
    // From here on no ranking answer reaches this screen, so none can redraw the panels under the
    // running login. The login's own result comes through the callback below.
    NotificationCenter::getInstance().removeAllObservers(this);
    setButtonsEnabled(false);
    loading_ = SocialLogin::start(*this, [this](bool loggedIn) { fbConfirmLoginCallback(loggedIn); }).lock();
}

void LeaderboardUI::showTopSP() {
    singlePlayer_->showTop();
}

void LeaderboardUI::showTopMP() {
    multiplayer_->showTop();
}

void LeaderboardUI::showGlobalSP() {
    singlePlayer_->showList(LdbScope::Global);
}

void LeaderboardUI::showGlobalMP() {
    multiplayer_->showList(LdbScope::Global);
}

void LeaderboardUI::showFriendSP() {
    singlePlayer_->showList(LdbScope::Friends);
}

void LeaderboardUI::showFriendMP() {
    multiplayer_->showList(LdbScope::Friends);
}

void LeaderboardUI::loginCallback() {
    // Taken off first, so that a later login does not add the four observers below a second time.
    // They in turn must be in place before the rankings are asked for.
    NotificationCenter::getInstance().removeObserver(this, LoginManager::DID_FINISH_LOGIN_SYNC);
    markReady(Login);
    observe(CustomLoginManager::DID_GET_USER_LEVEL, &LeaderboardUI::globalSPReadyCallback);
    observe(CustomLoginManager::DID_GET_USER_POINT, &LeaderboardUI::globalMPReadyCallback);
    observe(CustomLoginManager::DID_GET_LEADERBOARD_LEVEL, &LeaderboardUI::topSPReadyCallback);
    observe(CustomLoginManager::DID_GET_LEADERBOARD_POINT, &LeaderboardUI::topMPReadyCallback);
    CustomLoginManager::getInstance().getAllLeaderboardsUserData();
}

void LeaderboardUI::checkForReadyToShow() {
    // The bits are not cleared, so after the first full set a further answer redraws the panels
    // again.
    if (!ready_.all()) return;
    for (const auto& panel : {singlePlayer_, multiplayer_}) {
        panel->showTop();
        panel->refillLists();
        // Comes after the refill, which takes the lists back to the top.
        panel->scrollToOwnRows();
    }
}

void LeaderboardUI::fbConfirmLoginCallback(bool loggedIn) {
    // Cleared whatever the outcome, or the tabs and the back button would stay blocked.
    loading_ = nullptr;
    setButtonsEnabled(true);
    if (!loggedIn) return;
    for (const auto& panel : {singlePlayer_, multiplayer_}) {
        panel->removeLoginButton();
        panel->refillLists();
    }
    // A menu that opened this screen listens for this and drops its own login button.
    NotificationCenter::getInstance().post(GameEvents::kFbLoginFromFacebook);
}

void LeaderboardUI::addPanels(Node& board, float centerY) {
    const MenuCallback login =
        hasSocialLogin() ? MenuCallback{} : onTap(this, &LeaderboardUI::fbLoginCallback);
    const auto addPanel = [&](LdbType order, float side, auto global, auto friends) {
        auto panel = LeaderboardPanel::create(order, {onTap(this, global), onTap(this, friends), login});
        // The panels stand 1.2 widths apart: at 500 wide they sit 300 to either side of the
        // middle, with a gap of 100 between them.
        panel->setPosition({board.getWidth() / 2 + side * 0.6f * panel->getWidth(), centerY});
        return board.add(std::move(panel));
    };
    singlePlayer_ =
        addPanel(LdbType::Level, -1, &LeaderboardUI::globalSPCallback, &LeaderboardUI::friendSPCallback);
    multiplayer_ =
        addPanel(LdbType::Points, 1, &LeaderboardUI::globalMPCallback, &LeaderboardUI::friendMPCallback);
}

void LeaderboardUI::selectTab(LeaderboardPanel& panel, LdbScope scope) {
    // setButtonsEnabled leaves the tabs out, so a running login has to be checked for here.
    if (loading_) return;
    playClick();
    panel.select(scope);
}

void LeaderboardUI::markReady(Answer answer) {
    // Answers may come in whatever order, and a repeated one counts once.
    ready_.set(answer);
    checkForReadyToShow();
}

void LeaderboardUI::observe(const char* event, void (LeaderboardUI::*handler)()) {
    NotificationCenter::getInstance().addObserver(this, event, [this, handler] { (this->*handler)(); });
}

bool LeaderboardUI::isBusy() const {
    return loading_ || UIManager::getInstance().isBusy();
}

void LeaderboardUI::setButtonsEnabled(bool enabled) {
    setEnabled(enabled, back_, singlePlayer_->loginButton(), multiplayer_->loginButton());
}

}  // namespace marevane
