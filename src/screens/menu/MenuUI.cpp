/*
 * Builds the main menu and passes its taps on to the screen flow, to web pages or to the sound
 * settings. The widgets are put in position by place, which also slides them in when the menu is
 * animated, and the buttons go through whenIdle, which drops taps during a slide or a login.
 * Opening the game, the bank or the leaderboards disables items_; resumeCallback enables it again
 * when the player comes back from the latter two.
 */
#include "screens/menu/MenuUI.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/Settings.h"
#include "framework/platform/GameEvents.h"
#include "framework/platform/KorvaFWHelper.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"
#include "screens/common/SocialLogin.h"
#include "screens/common/Sounds.h"
#include "screens/counters/BestUI.h"
#include "screens/counters/CoinUI.h"
#include "screens/counters/CupsUI.h"
#include "screens/counters/LevelUI.h"
#include "screens/flow/UIManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kZOrder = 4;
constexpr float kEntrySeconds = 0.5f;
constexpr float kOuterButtonGap = 95;

const char* soundPicture(bool on) {
    return on ? "button_sound_on.png" : "button_sound_off.png";
}

// The app link is used just when the app is installed; otherwise the web link opens.
void openInAppOrBrowser(const char* appPackage, const std::string& appLink, const std::string& webLink) {
    playClick();
    KorvaFWHelper::openUrl(KorvaFWHelper::checkAppInstallation(appPackage) ? appLink : webLink);
}

}  // namespace

bool MenuUI::init() {
    // Comes first, since the steps below add their buttons to it.
    items_ = add(Menu::create(), kZOrder);
    const float rowY = addCounters();
    addPlayAndTitle();
    addButtonRow(rowY);
    if (!hasSocialLogin()) addLoginButton();
    return true;
}

float MenuUI::addCounters() {
    // The middle's coordinates are half the screen's size, so the places below are shares of it.
    // On a screen 1280 wide x is 640: the cups rest at 960 and come from 1920, beyond the right
    // edge.
    const auto [x, y] = visibleCenter();
    const auto level =
        items_->add(LevelUI::create(whenIdle(&MenuUI::levelCallback), true, LevelUI::Size::Big));
    place(*level, {x, 0.5f * y}, {x, -y});

    coins_ = items_->add(CoinUI::create(whenIdle(&MenuUI::bankCallback), true, CoinUI::CoinType::MenuButton));
    place(*coins_, coinCounterPosition(), coinCounterPosition() + Vec2{0, 160});

    const MenuCallback toLeaderboard = whenIdle(&MenuUI::leaderboardCallback);
    place(*items_->add(CupsUI::create(toLeaderboard, true)), {1.5f * x, y}, {3 * x, y});
    place(*items_->add(BestUI::create(toLeaderboard, true)), {0.5f * x, y}, {-x, y});
    // Halfway between the screen's bottom and the level bar's lower edge. With y at 360 and a bar
    // 60 high, that edge is at 150 and the row at 75.
    return 0.25f * (y - level->getHeight());
}

void MenuUI::addPlayAndTitle() {
    const Vec2 middle = visibleCenter();
    const Vec2 above = middle + screenUp();
    const auto play = items_->add(makeButton("button_play.png", whenIdle(&MenuUI::playCallback)));
    place(*play, middle, above);

    const float playTop = middle.y + play->getHeight() / 2;
    // Centred between the play button's top and the screen's: on a screen 720 high with a button
    // of 200, (460 + 720) / 2 = 590. It takes no taps, so it is not in the menu.
    place(*add(makeLabel("Marevane", 150), kZOrder), {middle.x, (playTop + visibleSize().height) / 2}, above);
}

void MenuUI::addButtonRow(float y) {
    const Vec2 middle = visibleCenter();
    const auto addButton = [&](const char* picture, Handler handler, float offset) {
        auto button = items_->add(makeButton(picture, whenIdle(handler)));
        place(*button, {middle.x + offset, y}, {middle.x + offset, -middle.y});
        return button;
    };
    // Adds the middle button and measures the row by it. At a width of 100 the inner pair stands
    // 165 from the middle and the outer pair 260.
    const float inner =
        1.65f * addButton("button_leaderboard.png", &MenuUI::leaderboardCallback, 0)->getWidth();
    addButton("button_tw.png", &MenuUI::twCallback, inner + kOuterButtonGap);
    addButton("button_like.png", &MenuUI::fbCallback, inner);
    addButton("button_more.png", &MenuUI::moreCallback, -inner - kOuterButtonGap);
    sound_ =
        addButton(soundPicture(AudioManager::getInstance().isAudioEnabled()), &MenuUI::soundCallback, -inner);
}

void MenuUI::addLoginButton() {
    loginButton_ = items_->add(makeButton("button_fb.png", whenIdle(&MenuUI::fbLoginCallback)));
    const float x = loginButton_->getWidth() / 2 + kWideCornerInset.x;
    const float top = visibleSize().height;
    place(*loginButton_, {x, top - kWideCornerInset.y}, {x, top + 42.5f});
}

MenuCallback MenuUI::whenIdle(Handler handler) {
    // The check is made at the tap, not when the button is built. login_ is weak, so it does not
    // keep a login alive.
    return [this, handler](Object* sender) {
        if (!UIManager::getInstance().isBusy() && !login_) (this->*handler)(sender);
    };
}

void MenuUI::place(Node& widget, Vec2 position, Vec2 entrance) const {
    // An animated widget must stand at its entrance before the move starts, as the move begins
    // from where the widget is.
    widget.setPosition(animated_ ? entrance : position);
    if (animated_) widget.run(moveTo(kEntrySeconds, position, Ease::SineIn));
}

void MenuUI::playCallback(Object* sender) {
    setAllEnabled(*items_, false);
    UIManager::getInstance().playCallback(sender);
}

void MenuUI::levelCallback(Object* sender) {
    UIManager::getInstance().levelCallback(sender);
}

void MenuUI::bankCallback(Object* sender) {
    setAllEnabled(*items_, false);
    UIManager::getInstance().bankCallback(sender);
}

void MenuUI::leaderboardCallback(Object* sender) {
    // Listens for a login made on the leaderboards, so that the menu's own login button can go
    // too. The observer is taken off after that login or in resumeCallback, or repeated visits
    // would pile them up.
    NotificationCenter::getInstance().addObserver(this, GameEvents::kFbLoginFromFacebook,
                                                  [this] { fbLoginFromLeaderboard(); });
    setAllEnabled(*items_, false);
    UIManager::getInstance().leaderboardCallback(sender);
}

void MenuUI::fbLoginCallback(Object* /*sender*/) {
    setAllEnabled(*items_, false);
    // The result is not looked at here: dropLoginButtonIfLoggedIn asks for the login state itself,
    // and the menu is enabled again either way.
    login_ = SocialLogin::start(*this, [this](bool) { fbConfirmLoginCallback(); });
}

void MenuUI::fbConfirmLoginCallback() {
    dropLoginButtonIfLoggedIn();
    setAllEnabled(*items_, true);
}

void MenuUI::fbLoginFromLeaderboard() {
    dropLoginButtonIfLoggedIn();
    NotificationCenter::getInstance().removeObserver(this, GameEvents::kFbLoginFromFacebook);
}

void MenuUI::dropLoginButtonIfLoggedIn() {
    // The reference is empty when the menu was built with a login already there, so it is tested
    // first.
    if (loginButton_ && hasSocialLogin()) loginButton_->removeFromParent();
}

void MenuUI::twCallback(Object* /*sender*/) {
    const auto& settings = Settings::getInstance();
    openInAppOrBrowser("com.twitter.android", settings.profileAppLink, settings.profileWebLink);
}

void MenuUI::fbCallback(Object* /*sender*/) {
    const auto& settings = Settings::getInstance();
    openInAppOrBrowser("com.facebook.katana", settings.pageAppLink, settings.pageWebLink);
}

void MenuUI::moreCallback(Object* /*sender*/) {
    playClick();
    KorvaFWHelper::openUrl(Settings::getInstance().linkHost + "/product/moregames/?os=and&c=QVTKZD");
}

void MenuUI::soundCallback(Object* /*sender*/) {
    auto& audio = AudioManager::getInstance();
    // One button governs both settings. They go on together just when both are off; if either is
    // on, both go off.
    const bool on = !audio.isAudioEnabled() && !audio.isMusicEnabled();
    audio.setAudioEnabled(on);
    audio.setMusicEnabled(on);
    // Comes after the settings, so that the click is heard when the sound has just been turned on.
    if (on) playClick();
    setButtonPicture(*sound_, soundPicture(on));
}

void MenuUI::resumeCallback(Object* /*sender*/) {
    setAllEnabled(*items_, true);
    // After a visit to the leaderboards without a login, the observer is still there and has to
    // go.
    NotificationCenter::getInstance().removeObserver(this, GameEvents::kFbLoginFromFacebook);
}

void MenuUI::resetCoins() {
    coins_->setCoins();
}

}  // namespace marevane
