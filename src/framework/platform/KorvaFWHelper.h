#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Geometry.h"
#include "framework/platform/NDKCallbackNode.h"

namespace marevane {

/// The bridge to the maker's Java SDK: store, adverts, sharing, alerts and links. It holds no state, so
/// its operations are static and code below the application object can call them too.
///
/// A `reply` runs at most once, at a later frame, and not at all when its `target` has gone by then.
/// Answers that belong to no call are posted as notifications, whose object is an `engine::ValueMap` or
/// a `float`.
class KorvaFWHelper : public engine::Object {
public:
    static constexpr long kNoEventValue = std::numeric_limits<std::int32_t>::min();

    /// Registers the permanent reply selectors.
    static void initCallbacks();
    static void didInit();

    // Store.
    static void IAPReady();
    static void retrieveProducts(ReplySelector reply, engine::Object* target);
    static void buyProduct(const std::string& productId, ReplySelector reply, engine::Object* target);
    static void finishTransaction(const std::string& transactionId);
    static void restoreProducts(ReplySelector reply, engine::Object* target);

    // Adverts.
    static void loadInterstitial();
    static void displayInterstitial();
    static void canShowAds(ReplySelector reply, engine::Object* target);
    static void showIncentVideo();
    static void displayBanner(bool bottom, bool animated);
    static void hideBanner(bool animated);
    static void getBannerH(ReplySelector reply, engine::Object* target);

    // The system's own screens, and other apps.
    static void displayAlert(const std::string& title, const std::string& message);
    static void shareScreen(const std::string& message, const std::string& title);
    static void openUrl(const std::string& url);
    static void openAppUrl(const std::string& category, const std::string& url, const std::string& id);
    static bool checkAppInstallation(const std::string& packageName);
    static void backButtonPressed();

    // The platform's game network.
    static void loginGameNetwork();
    static void submitScore(std::int64_t score, int leaderboard, std::uint64_t context);
    static void openLeaderboard(int leaderboard);
    static void openAllLeaderboards();
    static void getFriendsScoreAndNames(int leaderboard, ReplySelector reply, engine::Object* target);
    static void getMyScoreForLeaderboard(int leaderboard);

    // Analytics.
    static void setScreenViewName(const std::string& name);
    static void trackEvent(const std::string& category, const std::string& action,
                           const std::string& label = {}, long value = kNoEventValue);
    static void addCrashMessage(const std::string& message);

    // Reviews and the maker's app buttons.
    static void showReviewMenu();
    static void increaseReviewCounterAndShow(bool canShow);
    static void showAppButtons();
    static void hideAppButtons();
    static void setAppButtonsPosition(engine::Vec2 position, float visibleWidth, float visibleHeight);

    // Push and local notifications.
    static void registerForPushNotifications();
    static void deregisterForPushNotifications();
    static void scheduleLocalNotification(const std::string& message, int seconds, const std::string& key,
                                          const std::string& title);
    static void unscheduleLocalNotifications(const std::string& key);

    // The permanent reply selectors. Those that read their reply ignore one that is no map.
    static void didGetMyScore(engine::Object* sender, const engine::Value& reply);
    static void productPurchasedCallback(engine::Object* sender, const engine::Value& reply);
    static void failedTransactionCallback(engine::Object* sender, const engine::Value& reply);
    static void transactionWillResumeCallback(engine::Object* sender, const engine::Value& reply);
    static void bannerLoadCallback(engine::Object* sender, const engine::Value& reply);
    static void didHideBannerCallback(engine::Object* sender, const engine::Value& reply);
    static void didShowBannerCallback(engine::Object* sender, const engine::Value& reply);
    static void unityAdsFetchCompletedCallback(engine::Object* sender, const engine::Value& reply);
    static void unityAdsFetchFailedCallback(engine::Object* sender, const engine::Value& reply);
    static void unityAdsRewardCallback(engine::Object* sender, const engine::Value& reply);
    static void unityAdsDidHideCallback(engine::Object* sender, const engine::Value& reply);
    static void orientationChanged(engine::Object* sender, const engine::Value& reply);
};

}  // namespace marevane
