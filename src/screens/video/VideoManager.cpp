#include "screens/video/VideoManager.h"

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

/// Null once the offer has gone or is closing.
ContinueUI* openOffer() {
    const auto& flow = UIManager::getInstance();
    return flow.state() == ScreenState::ContinueOffer ? flow.continuePopup.get() : nullptr;
}

}  // namespace

void VideoManager::showVideo(std::string kind) {
    kind_ = std::move(kind);
    KorvaFWHelper::canShowAds(
        [this](Object* sender, const Value& reply) { canShowAdsCallback(sender, reply); }, this);
}

void VideoManager::canShowAdsCallback(Object* /*sender*/, const Value& reply) {
    auto& center = NotificationCenter::getInstance();
    if (reply["canShowAds"].asBool()) {
        center.addObserver(this, events::kUnityAdsReward, [this] { rewardCallback(); });
        center.addObserver(this, events::kUnityAdsDidHide, [this] { videoEndCallback(); });
        KorvaFWHelper::showIncentVideo();
    } else {
        KorvaFWHelper::displayAlert("No more videos for today", "Come back tomorrow");
        center.post(events::kUnityAdsFail);
        videoEndCallback();
    }
}

void VideoManager::rewardCallback() {
    if (kind_ == kCoins) GameSaveData::getInstance().addCoins(kCoinsReward);
    if (openOffer()) {
        if (kind_ == kContinue) GameManager::getInstance().continueGranted = true;
        if (kind_ == kDouble) GameManager::getInstance().coinsDoubled = true;
    }
    NotificationCenter::getInstance().removeObserver(this, events::kUnityAdsReward);
}

void VideoManager::videoEndCallback() {
    if (ContinueUI* offer = openOffer()) {
        if (kind_ == kContinue) offer->continueCallback(nullptr);
        if (kind_ == kDouble) offer->doubleCoinCallback(nullptr);
    }
    NotificationCenter::getInstance().removeObserver(this, events::kUnityAdsDidHide);
}

}  // namespace marevane
