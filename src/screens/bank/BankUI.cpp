/*
 * Shows the coin bank: one row that pays for watching a video and three that sell packs. A touch
 * on a row runs its offer's handler, which locks the controls and then starts the video or the
 * purchase. The outcome comes back through notifications or the store's reply, which unlock the
 * controls or send diamonds flying to the counter. Rows and offers share one index, so the two
 * arrays must stay in step.
 */
#include "screens/bank/BankUI.h"

#include <algorithm>

#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/platform/EventNames.h"
#include "framework/platform/KorvaFWHelper.h"
#include "screens/app/MainScene.h"
#include "screens/common/Board.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"
#include "screens/common/LoadingUI.h"
#include "screens/common/Sounds.h"
#include "screens/counters/CoinUI.h"
#include "screens/flow/UIManager.h"
#include "screens/video/VideoManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kBoardHeight = 620;
constexpr float kRowPitch = 120;
// From the board's middle line.
constexpr float kDiamondX = -250;
constexpr float kAmountX = -125;
constexpr float kButtonX = 150;
constexpr Size kButtonSize{300, 100};
constexpr float kMaxPriceWidth = 270;
constexpr float kFontSize = 50;

struct Offer {
    const char* productId;  ///< Null for the video.
    void (BankUI::*handler)();
    int diamonds;
    float launchSeconds;
};

// The order here is the order on the board, from the top. The diamond counts only shape the
// animation and are not the coins credited.
constexpr std::array kOffers{
    Offer{nullptr, &BankUI::videoCallback, 25, 0.5f},
    Offer{MainScene::kSmallPack, &BankUI::iap1Callback, 50, 2},
    Offer{MainScene::kMediumPack, &BankUI::iap2Callback, 80, 5},
    Offer{MainScene::kLargePack, &BankUI::iap3Callback, 120, 5},
};

// Needs an offer with a product id, so callers leave out the video. An unlisted id yields 0 coins
// and the price "--".
MainScene::IapItem productOf(const Offer& offer) {
    const MainScene::Products& products = MainScene::getInstance()->getProducts();
    const auto found = products.find(offer.productId);
    return found == products.end() ? MainScene::IapItem{} : found->second;
}

}  // namespace

bool BankUI::init() {
    coins_ = add(at(coinCounterPosition(), CoinUI::create({}, true, CoinUI::CoinType::GameIcon)));
    back_ = at(topLeft(), makeButton("button_back.png", onTap(this, &BankUI::backCallback)));
    add(Menu::create({back_}));

    board_ = add(makeBoard(kBoardHeight));
    const Vec2 center = board_->getContentSize().center();
    board_->add(at(center, Sprite::create("icon_bank.png")));
    board_->add(at(center + Vec2{0, 2 * kRowPitch}, makeLabel("MAREVANE BANK", 100)));
    for (std::size_t index = 0; index < rows_.size(); ++index) addRow(index);

    observe(events::kDidFinishProductPurchase, &BankUI::productPurchased);
    observe(events::kFailedTransaction, &BankUI::failedTransaction);
    observe(events::kTransactionWillResume, &BankUI::transactionWillResume);
    observe(MainScene::DID_RETRIEVE_IAP_PRODUCTS, &BankUI::didRetrieveProducts);
    // Asked after the observer is in place, so that the reply cannot be missed. Until it comes,
    // the rows show "--".
    MainScene::getInstance()->retrieveProducts();
    scheduleUpdate();
    return true;
}

void BankUI::videoCallback() {
    if (!lock()) return;
    playClick();
    // These observers live for one video only; endVideo() removes them, or the next video would be
    // answered by leftovers.
    observe(events::kUnityAdsReward, &BankUI::videoRewardCallback);
    observe(events::kUnityAdsFail, &BankUI::videoFailCallback);
    // Closed before its reward: the video was skipped.
    observe(events::kUnityAdsDidHide, &BankUI::videoFailCallback);
    VideoManager::getInstance().showVideo(VideoManager::kCoins);
}

void BankUI::backCallback(Object* sender) {
    // The lock is not undone here, so further taps do nothing while the screen is being left.
    if (lock()) UIManager::getInstance().backCallback(sender);
}

void BankUI::animateRewardCoins(int amount) {
    // The row is found by its coin amount, so amounts must differ between rows. An amount that no
    // row offers, or a launch still in progress, means no animation.
    const auto row = std::ranges::find(rows_, amount, &Row::coins);
    if (row == rows_.end() || diamonds_.isLaunching()) return;
    playSound("fx_diamond_buy.mp3", 0.5f);
    const Offer& offer = kOffers[row - rows_.begin()];
    // Steps from the amount label to the diamond 125 to its left. The point is in board
    // coordinates and is converted to this node's before the launch.
    const Vec2 diamond = row->amount->getPosition() + Vec2{kDiamondX - kAmountX, 0};
    diamonds_.launch(board_->getNodeToParentTransform().apply(diamond), offer.diamonds, offer.launchSeconds);
    coins_->update(nullptr);
}

void BankUI::handleBuyResponse(Object* /*sender*/, const Value& reply) {
    // Only a refusal unlocks here. After a successful reply the controls stay locked and the
    // loading cover stays up.
    if (!reply["status"].asBool()) restore();
}

void BankUI::didRetrieveProducts() {
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const auto& price = rows_[index].price;
        // The video row has no price label, which also keeps its null id away from productOf().
        if (!price) continue;
        price->setString(productOf(kOffers[index]).price);
        shrinkToFit(*price, kMaxPriceWidth);
    }
}

// The reward arrives while the video is still open, so the diamonds wait for it to close.
// endVideo() must run first: it drops the old close handler, which would treat closing as a skip,
// and would drop the new one too if called afterwards.
void BankUI::videoRewardCallback() {
    endVideo();
    observe(events::kUnityAdsDidHide, &BankUI::videoResumeCallback);
}

void BankUI::videoResumeCallback() {
    // The handler serves one closing only.
    NotificationCenter::getInstance().removeObserver(this, events::kUnityAdsDidHide);
    animateRewardCoins(VideoManager::kCoinsReward);
}

void BankUI::addRow(std::size_t index) {
    // The touch handler below keeps this reference for the life of the row, which works because
    // kOffers has static storage.
    const Offer& offer = kOffers[index];
    Row& row = rows_[index];
    // Rows go downward from one pitch above the middle: offsets 120, 0, -120 and -240 for indexes
    // 0 to 3.
    const Vec2 middle = board_->getContentSize().center() + Vec2{0, kRowPitch - kRowPitch * index};
    const Vec2 button = middle + Vec2{kButtonX, 0};

    row.coins = offer.productId ? productOf(offer).coins : VideoManager::kCoinsReward;
    row.amount = board_->add(at(middle + Vec2{kAmountX, 0}, makeLabel(std::to_string(row.coins), kFontSize)));
    if (offer.productId) row.price = board_->add(at(button, makeLabel("--", kFontSize)));

    // Only its start counts, or a finger still down when the store answers would buy again.
    const auto onTouch = [this, &offer](Object*, TouchEventType type) {
        if (type == TouchEventType::Began) (this->*offer.handler)();
    };
    row.area = board_->add(at(button, TouchArea::create(kButtonSize, onTouch)));
}

// Takes a row from 1 to 3, since row 0 has no product id to buy.
void BankUI::buy(std::size_t row) {
    if (!lock()) return;
    playClick();
    loading_ = add(LoadingUI::create(), LoadingUI::kZOrder);
    KorvaFWHelper::buyProduct(
        kOffers[row].productId,
        [this](Object* sender, const Value& reply) { handleBuyResponse(sender, reply); }, this);
}

// On false nothing has changed and the caller must stop. On true the controls are off, and the
// caller's flow has to turn them on again if the screen stays.
bool BankUI::lock() {
    if (UIManager::getInstance().isBusy()) return false;
    setControlsEnabled(false);
    return true;
}

void BankUI::restore() {
    setControlsEnabled(true);
    if (loading_) loading_->removeFromParent();
    // Cleared so that a second call, or one made without a cover, removes nothing.
    loading_ = nullptr;
}

void BankUI::setControlsEnabled(bool enabled) {
    back_->setEnabled(enabled);
    for (const Row& row : rows_) row.area->setTouchEnabled(enabled);
}

void BankUI::observe(const char* event, void (BankUI::*handler)()) {
    NotificationCenter::getInstance().addObserver(this, event, [this, handler] { (this->*handler)(); });
}

// Reward, failure and closing are outcomes of the same video, so one of them retires all three
// observers.
void BankUI::endVideo() {
    setControlsEnabled(true);
    for (const char* event : {events::kUnityAdsReward, events::kUnityAdsFail, events::kUnityAdsDidHide}) {
        NotificationCenter::getInstance().removeObserver(this, event);
    }
}

}  // namespace marevane
