// The answers of the SDK that belong to no call, turned into notifications.

#include "engine/core/NotificationCenter.h"
#include "framework/platform/EventNames.h"
#include "framework/platform/KorvaFWHelper.h"
#include "framework/platform/NDKHelper.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kNoLeaderboard = -1;

void post(std::string_view name, const std::any& object = {}) {
    NotificationCenter::getInstance().post(name, object);
}

}  // namespace

void KorvaFWHelper::initCallbacks() {
    const std::pair<const char*, ReplySelector> selectors[] = {
        {"didGetMyScore", didGetMyScore},
        {"productPurchasedCallback", productPurchasedCallback},
        {"failedTransactionCallback", failedTransactionCallback},
        {"transactionWillResumeCallback", transactionWillResumeCallback},
        {"bannerLoadCallback", bannerLoadCallback},
        {"didHideBannerCallback", didHideBannerCallback},
        {"didShowBannerCallback", didShowBannerCallback},
        {"unityAdsFetchCompletedCallback", unityAdsFetchCompletedCallback},
        {"unityAdsFetchFailedCallback", unityAdsFetchFailedCallback},
        {"unityAdsRewardCallback", unityAdsRewardCallback},
        {"unityAdsDidHideCallback", unityAdsDidHideCallback},
        {"orientationChanged", orientationChanged},
    };
    for (const auto& [name, selector] : selectors) {
        NDKHelper::addSelector(NDKHelper::kPermanentGroup, name, selector, nullptr);
    }
}

void KorvaFWHelper::didGetMyScore(Object*, const Value& reply) {
    if (!reply.isMap()) return;
    const bool found = reply["status"].asBool();
    post(events::kGetMyScore,
         ValueMap{{"status", found},
                  {"score", found ? reply["score"].asInt() : 0},
                  {"leaderboard", found ? reply["leaderboard"].asInt() : kNoLeaderboard}});
}

void KorvaFWHelper::productPurchasedCallback(Object*, const Value& reply) {
    if (!reply.isMap()) return;
    const std::string transactionId = reply["transaction_id"].asString();
    post(events::kProductPurchased, ValueMap{{"product_id", reply["product_id"].asString()},
                                             {"transaction_id", transactionId},
                                             {"timestamp", reply["timestamp"].asString()},
                                             {"sandbox", transactionId.empty()}});
}

void KorvaFWHelper::failedTransactionCallback(Object*, const Value&) {
    post(events::kFailedTransaction);
}

void KorvaFWHelper::transactionWillResumeCallback(Object*, const Value&) {
    post(events::kTransactionWillResume);
}

void KorvaFWHelper::bannerLoadCallback(Object*, const Value& reply) {
    if (reply.isMap()) post(events::kBannerLoad, reply["h"].asFloat());
}

void KorvaFWHelper::didHideBannerCallback(Object*, const Value&) {
    post(events::kDidHideBanner);
}

void KorvaFWHelper::didShowBannerCallback(Object*, const Value&) {
    post(events::kDidShowBanner);
}

void KorvaFWHelper::unityAdsFetchCompletedCallback(Object*, const Value&) {
    post(events::kUnityAdsFetchCompleted);
}

void KorvaFWHelper::unityAdsFetchFailedCallback(Object*, const Value&) {
    post(events::kUnityAdsFetchFailed);
}

void KorvaFWHelper::unityAdsRewardCallback(Object*, const Value& reply) {
    if (reply.isMap()) post(events::kUnityAdsReward, reply["reward"].asFloat());
}

void KorvaFWHelper::unityAdsDidHideCallback(Object*, const Value&) {
    post(events::kUnityAdsDidHide);
}

void KorvaFWHelper::orientationChanged(Object*, const Value& reply) {
    if (reply.isMap()) post(events::kOrientationChanged, reply.asValueMap());
}

}  // namespace marevane
