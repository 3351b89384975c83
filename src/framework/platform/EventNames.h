#pragma once

/// The event names that no class owns. An event carries an object only where one is named.
namespace marevane::events {

/// An `engine::ValueMap`: "product_id", "transaction_id", "timestamp" (texts) and "sandbox" (bool).
constexpr const char* kProductPurchased = "productPurchased";
/// The same map, once the purchase is credited.
constexpr const char* kDidFinishProductPurchase = "didFinishProductPurchase";
constexpr const char* kFailedTransaction = "failedTransaction";
constexpr const char* kTransactionWillResume = "transactionWillResume";

/// A float: the reward.
constexpr const char* kUnityAdsReward = "unityAdsRewardCallback";
constexpr const char* kUnityAdsDidHide = "unityAdsDidHide";
constexpr const char* kUnityAdsFail = "unityAdsFailCallback";
constexpr const char* kUnityAdsFetchCompleted = "unityAdsFetchCompleted";
constexpr const char* kUnityAdsFetchFailed = "unityAdsFetchFailed";

/// A float: the banner's height.
constexpr const char* kBannerLoad = "bannerLoad";
constexpr const char* kDidHideBanner = "didHideBanner";
constexpr const char* kDidShowBanner = "didShowBanner";
/// An `engine::ValueMap`: "status" (bool), "score" and "leaderboard" (ints).
constexpr const char* kGetMyScore = "getMyScoreCallback";
/// The values of the platform's reply.
constexpr const char* kOrientationChanged = "orientationChanged";

/// A `std::string`: the new language code.
constexpr const char* kLanguageChanged = "languageChanged";
constexpr const char* kDidChangeNumberDisplayMode = "didChangeNumberDisplayMode";

// The answers of an alert about a sync conflict, with the object that its creator gave it.
constexpr const char* kAlertNodeExternalSyncRemote = "alertNodeExternalSyncRemote";
constexpr const char* kAlertNodeExternalSyncLocal = "alertNodeExternalSyncLocal";
constexpr const char* kAlertNodeSwitchUserRemote = "alertNodeSwitchUserRemote";
constexpr const char* kAlertNodeSwitchUserLocal = "alertNodeSwitchUserLocal";
constexpr const char* kAlertNodeSwitchUserOffline = "alertNodeSwitchUserOffline";

}  // namespace marevane::events
