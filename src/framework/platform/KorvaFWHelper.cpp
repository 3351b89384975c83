/*
 * Turns C++ calls into messages for the platform side, most of them a name with a map of
 * parameters. A call that expects an answer goes through `ask`, which registers a one-shot
 * selector and puts its name in the map under "callback". A few calls skip the messages and invoke
 * a method of the Java object behind `kSdkProxyService`. The message names, map keys and Java
 * signatures are a contract with the receiving side, so changing one here alone breaks the call.
 */
#include "framework/platform/KorvaFWHelper.h"

#include "engine/app/UserDefaults.h"
#include "framework/platform/JavaService.h"
#include "framework/platform/NDKHelper.h"

namespace marevane {

using namespace engine;

namespace {

void send(const std::string& message, ValueMap params) {
    sendMessageWithParams(message, std::move(params));
}

/// Sends a message that names the one-shot selector which awaits its answer.
void ask(const std::string& message, const std::string& replyName, ReplySelector reply, Object* target,
         ValueMap params = {}) {
    // The selector is registered before the message leaves, so an answer that comes back at once
    // already finds it.
    NDKHelper::addSelector(NDKHelper::kOneShotGroup, replyName, std::move(reply), target);
    // Written last, so it replaces a "callback" entry that a caller might have put in the map.
    params["callback"] = replyName;
    send(message, std::move(params));
}

}  // namespace

void KorvaFWHelper::didInit() {
    sendMessageWithParams("didInitReceiver");
}

void KorvaFWHelper::IAPReady() {
    sendMessageWithParams("IAPReady");
}

void KorvaFWHelper::retrieveProducts(ReplySelector reply, Object* target) {
    ask("retrieveProducts", "retrieveProductsCallback", std::move(reply), target);
}

void KorvaFWHelper::buyProduct(const std::string& productId, ReplySelector reply, Object* target) {
    // For the id "coins" the map holds "product_id": "coins" and "callback": "buyProductCallback".
    ask("buyProduct", "buyProductCallback", std::move(reply), target, {{"product_id", productId}});
}

void KorvaFWHelper::finishTransaction(const std::string& transactionId) {
    // No callback is named, so nothing is registered here to wait for an answer.
    send("finishTransaction", {{"transaction_id", transactionId}});
}

void KorvaFWHelper::restoreProducts(ReplySelector reply, Object* target) {
    ask("restoreProducts", "restoreProductsCallback", std::move(reply), target);
}

void KorvaFWHelper::loadInterstitial() {
    sendMessageWithParams("loadInterstitial");
}

void KorvaFWHelper::displayInterstitial() {
    sendMessageWithParams("displayInterstitial");
}

void KorvaFWHelper::canShowAds(ReplySelector reply, Object* target) {
    ask("canShowAds", "canShowAdsCallback", std::move(reply), target);
}

void KorvaFWHelper::showIncentVideo() {
    sendMessageWithParams("showIncentVideo");
}

void KorvaFWHelper::displayBanner(bool bottom, bool animated) {
    send("displayBanner", {{"bottom", bottom}, {"animated", animated}});
}

void KorvaFWHelper::hideBanner(bool animated) {
    send("hideBanner", {{"animated", animated}});
}

void KorvaFWHelper::getBannerH(ReplySelector reply, Object* target) {
    ask("getBannerH", "getBannerHCallback", std::move(reply), target);
}

void KorvaFWHelper::displayAlert(const std::string& title, const std::string& message) {
    // Some message names end in "Receiver" and others do not. They are not derived from the method
    // names, so each has to be kept as it is written.
    send("displayAlertReceiver", {{"title", title}, {"message", message}});
}

void KorvaFWHelper::shareScreen(const std::string& message, const std::string& title) {
    send("shareReceiver", {{"message", message}, {"title", title}});
}

void KorvaFWHelper::openUrl(const std::string& url) {
    send("openUrlReceiver", {{"url", url}});
}

void KorvaFWHelper::openAppUrl(const std::string& category, const std::string& url, const std::string& id) {
    send("openAppUrlReceiver", {{"category", category}, {"url", url}, {"id", id}});
}

bool KorvaFWHelper::checkAppInstallation(const std::string& packageName) {
    // Called directly because the caller needs the result now, and a message would bring it only
    // through a later selector. The signature takes one string and returns a boolean, which is
    // what the "Z" stands for.
    return javaResult<bool>(
        kSdkProxyService.call("checkInstalledApp", "(Ljava/lang/String;)Z", {packageName}));
}

void KorvaFWHelper::backButtonPressed() {
    sendMessageWithParams("backButtonReceiver");
}

void KorvaFWHelper::loginGameNetwork() {
    sendMessageWithParams("loginGameNetworkReceiver");
}

void KorvaFWHelper::submitScore(std::int64_t score, int leaderboard, std::uint64_t context) {
    // Score and context are 64-bit numbers and travel as text, which keeps all their digits:
    // 5000000000 would not fit a 32-bit int. The leaderboard is an int and goes as a number.
    send("submitScoreReceiver", {{"leaderboard", leaderboard},
                                 {"score", std::to_string(score)},
                                 {"context", std::to_string(context)}});
}

void KorvaFWHelper::openLeaderboard(int leaderboard) {
    send("openLeaderboardReceiver", {{"leaderboard", leaderboard}});
}

void KorvaFWHelper::openAllLeaderboards() {
    sendMessageWithParams("openAllLeaderboardsReceiver");
}

void KorvaFWHelper::getFriendsScoreAndNames(int leaderboard, ReplySelector reply, Object* target) {
    // The reply name is not the message name with another ending: it lacks "AndNames". The
    // selector is registered under exactly this text.
    ask("getFriendsScoreAndNamesReceiver", "getFriendsScoreCallback", std::move(reply), target,
        {{"leaderboard", leaderboard}});
}

void KorvaFWHelper::getMyScoreForLeaderboard(int leaderboard) {
    // Unlike `getFriendsScoreAndNames`, this names no callback and takes no selector, so a caller
    // cannot expect the score through this call.
    send("getMyScoreForLeaderboardReceiver", {{"leaderboard", leaderboard}});
}

void KorvaFWHelper::setScreenViewName(const std::string& name) {
    send("setScreenViewName", {{"name", name}});
}

void KorvaFWHelper::trackEvent(const std::string& category, const std::string& action,
                               const std::string& label, long value) {
    ValueMap params{{"category", category}, {"action", action}};
    // An empty label and the value `kNoEventValue` are left out of the map instead of being sent
    // as blanks. With both absent, only "category" and "action" go out; a value of 0 is still
    // sent, as "0", unless 0 is that constant.
    if (!label.empty()) params["label"] = label;
    if (value != kNoEventValue) params["value"] = std::to_string(value);
    send("trackEvent", std::move(params));
}

void KorvaFWHelper::addCrashMessage(const std::string& message) {
    kSdkProxyService.call("addCrashMessage", "(Ljava/lang/String;)V", {message});
}

void KorvaFWHelper::showReviewMenu() {
    sendMessageWithParams("showReviewPopup");
}

void KorvaFWHelper::increaseReviewCounterAndShow(bool canShow) {
    send("increaseReviewCounterAndShow", {{"canShow", canShow}});
}

void KorvaFWHelper::showAppButtons() {
    sendMessageWithParams("showAppButtons");
}

void KorvaFWHelper::hideAppButtons() {
    sendMessageWithParams("hideAppButtons");
}

void KorvaFWHelper::setAppButtonsPosition(Vec2 position, float visibleWidth, float visibleHeight) {
    UserDefaults& defaults = UserDefaults::getInstance();
    // The numbers travel through the stored defaults and the message carries none, so all four
    // must be set before it is sent. Otherwise the receiver could read the previous position.
    defaults.setFloatForKey("kv_appButtonsPositionX", position.x);
    defaults.setFloatForKey("kv_appButtonsPositionY", position.y);
    defaults.setFloatForKey("kv_visibleScreenHeight", visibleHeight);
    defaults.setFloatForKey("kv_visibleScreenWidth", visibleWidth);
    sendMessageWithParams("updateButtonsPositions");
}

void KorvaFWHelper::registerForPushNotifications() {
    // The signature "()V" means no arguments and no result, so a failed lookup of the Java object
    // goes unnoticed by the caller.
    kSdkProxyService.call("registerForPushNotifications", "()V");
}

void KorvaFWHelper::deregisterForPushNotifications() {
    kSdkProxyService.call("deregisterForPushNotifications", "()V");
}

void KorvaFWHelper::scheduleLocalNotification(const std::string& message, int seconds, const std::string& key,
                                              const std::string& title) {
    // The signature reads string, int, string, string, and the list below must follow it: message,
    // seconds, key, title. Key and title have the same type, so Java would not notice if they were
    // swapped.
    kSdkProxyService.call("scheduleLocalNotification",
                          "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
                          {message, seconds, key, title});
}

void KorvaFWHelper::unscheduleLocalNotifications(const std::string& key) {
    kSdkProxyService.call("unscheduleLocalNotifications", "(Ljava/lang/String;)V", {key});
}

}  // namespace marevane
