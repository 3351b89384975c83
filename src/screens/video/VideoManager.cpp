#include "screens/video/VideoManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/EventNames.h"
#include "framework/platform/KorvaFWHelper.h"
#include "race/control/GameManager.h"
#include "screens/flow/UIManager.h"
#include "screens/offer/ContinueUI.h"

namespace marevane {

using namespace engine;

namespace {

// The continue offer cannot be left while it waits, so a service that stays silent is given up on. Frames
// are counted, and none pass while a video covers a phone's screen.
constexpr float kAnswerPatienceSeconds = 10;
constexpr float kVideoPatienceSeconds = 120;

/// Null once the offer has gone or is closing.
ContinueUI* openOffer() {
    const auto& flow = UIManager::getInstance();
    return flow.state() == ScreenState::ContinueOffer ? flow.continuePopup.get() : nullptr;
}

}  // namespace

void VideoManager::showVideo(std::string kind) {
    kind_ = std::move(kind);
    // The late end of an earlier video is not this one's.
    NotificationCenter::getInstance().removeObserver(this, events::kUnityAdsDidHide);
    await(Stage::Asking, kAnswerPatienceSeconds);
    KorvaFWHelper::canShowAds(
        [this](Object* sender, const Value& reply) { canShowAdsCallback(sender, reply); }, this);
}

void VideoManager::canShowAdsCallback(Object* /*sender*/, const Value& reply) {
    if (stage_ != Stage::Asking) return;
    if (reply["canShowAds"].asBool()) {
        await(Stage::Showing, kVideoPatienceSeconds);
        auto& center = NotificationCenter::getInstance();
        center.addObserver(this, events::kUnityAdsReward, [this] { rewardCallback(); });
        center.addObserver(this, events::kUnityAdsDidHide, [this] { videoEndCallback(); });
        KorvaFWHelper::showIncentVideo();
    } else {
        KorvaFWHelper::displayAlert("No more videos for today", "Come back tomorrow");
        fail();
    }
}

void VideoManager::rewardCallback() {
    if (kind_ == kCoins) GameSaveData::getInstance().addCoins(kCoinsReward);
    if (stage_ == Stage::Showing && openOffer()) {
        if (kind_ == kContinue) GameManager::getInstance().continueGranted = true;
        if (kind_ == kDouble) GameManager::getInstance().coinsDoubled = true;
    }
    NotificationCenter::getInstance().removeObserver(this, events::kUnityAdsReward);
}

void VideoManager::videoEndCallback() {
    stage_ = Stage::Idle;
    stopAllActions();
    if (ContinueUI* offer = openOffer()) {
        if (kind_ == kContinue) offer->continueCallback(nullptr);
        if (kind_ == kDouble) offer->doubleCoinCallback(nullptr);
    }
    NotificationCenter::getInstance().removeObserver(this, events::kUnityAdsDidHide);
}

void VideoManager::await(Stage stage, float seconds) {
    stage_ = stage;
    stopAllActions();
    run(after(seconds, [this] { fail(); }));
}

void VideoManager::fail() {
    NotificationCenter::getInstance().post(events::kUnityAdsFail);
    videoEndCallback();
}

}  // namespace marevane
