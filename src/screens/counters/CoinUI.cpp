/*
 * Shows the coin count and moves it towards the saved one. A change in the save sets a step: a
 * gain is added in portions as diamonds arrive, a loss is counted down frame by frame. The shown
 * number is kept in shared progress and thus outlives the counter, while the save is only read.
 */
#include "screens/counters/CoinUI.h"

#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/GameEvents.h"
#include "race/control/GameManager.h"
#include "screens/common/Buttons.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kDiamondsInAFlight = 25;
constexpr int kLongNumber = 20000;
constexpr float kFontSize = 40;
constexpr float kLongNumberFontSize = 35;

int savedCoins() {
    return GameSaveData::getInstance().getCoins();
}

Ref<Sprite> makePicture(const char* file) {
    auto picture = Sprite::create(file);
    picture->setAnchorPoint({0, 0});
    return picture;
}

}  // namespace

int coinsPerDiamond(int missing, bool inBank) {
    // Zero or a loss: the negative result becomes step_, whose sign starts the countdown in
    // update(float).
    if (missing < 1) return missing;
    if (missing <= kDiamondsInAFlight) return 1;
    // Whole division: 1000 missing gives 40 a diamond, 60 gives 2.
    if (!inBank) return missing / kDiamondsInAFlight;
    // Each pack has a flight of its own length.
    if (missing <= 500) return 10;
    if (missing <= 2500) return 32;
    if (missing <= 6500) return 55;
    return missing;
}

Ref<CoinUI> CoinUI::create(MenuCallback onTap, bool loadFromSave, CoinType type) {
    return make<CoinUI>(std::move(onTap), loadFromSave, type);
}

CoinUI::CoinUI(MenuCallback onTap, bool loadFromSave, CoinType type)
    : MenuItem(std::move(onTap)), loadFromSave_(loadFromSave), type_(type) {}

bool CoinUI::init() {
    setName("COIN");
    button_ = add(makePicture("button_coin.png"));
    icon_ = add(makePicture("icon_coin_game.png"));
    const auto [width, height] = button_->getContentSize();
    label_ = add(at({0.5f * width, 0.55f * height}, makeLabel("", kFontSize)));
    setContentSize({width, 1.25f * height});
    setAnchorPoint({1, 0.5f});
    showCoins(coins_);

    NotificationCenter::getInstance().addObserver(this, GameEvents::kUpdateCoins,
                                                  [this] { update(nullptr); });
    // Must precede setForm(), which drops this subscription again when the saved coins are loaded.
    followArrivals();
    setForm(type_, loadFromSave_);
    scheduleUpdate();
    return true;
}

void CoinUI::setMenuButton(bool loadFromSave) {
    setForm(CoinType::MenuButton, loadFromSave);
}

void CoinUI::setGameIcon(bool loadFromSave) {
    setForm(CoinType::GameIcon, loadFromSave);
}

void CoinUI::setForm(CoinType type, bool loadFromSave) {
    type_ = type;
    const bool isButton = type == CoinType::MenuButton;
    button_->setVisible(isButton);
    icon_->setVisible(!isButton);
    setEnabled(isButton);
    if (loadFromSave) setCoins();
}

void CoinUI::setCoins() {
    showCoins(savedCoins());
    NotificationCenter::getInstance().removeObserver(this, GameEvents::kCoinArrived);
    step_ = 0;
}

void CoinUI::update(Object* /*sender*/) {
    step_ = coinsPerDiamond(savedCoins() - coins_, GameManager::getInstance().state == ScreenState::Bank);
    // setCoins() may have ended the subscription, and a gain cannot be counted up without it.
    followArrivals();
}

void CoinUI::update(float /*seconds*/) {
    // One coin a frame: a loss of 30 sets step_ to -30 and takes 30 frames, or fewer if the number
    // reaches zero first.
    if (step_ >= 0 || coins_ < 1) return;
    ++step_;
    showCoins(coins_ - 1);
}

void CoinUI::coinAddCallback() {
    const int saved = savedCoins();
    // A step that would reach or pass the saved number lands on it: with 12 missing and a step of
    // 10, the first diamond adds 10 and the second the last 2.
    if (step_ < saved - coins_) {
        showCoins(coins_ + step_);
    } else {
        step_ = 0;
        showCoins(saved);
    }
}

void CoinUI::followArrivals() {
    NotificationCenter::getInstance().addObserver(this, GameEvents::kCoinArrived,
                                                  [this] { coinAddCallback(); });
}

void CoinUI::showCoins(int coins) {
    coins_ = coins;
    label_->setFontSize(coins < kLongNumber ? kFontSize : kLongNumberFontSize);
    label_->setString(std::to_string(coins));
}

}  // namespace marevane
