/*
 * Answers the game's advert messages with dialogs. A video is a dialog that closes itself after
 * kVideoSeconds and then sends the reward; skipping it, or asking for one past the daily limit,
 * sends only the hide callback. Watched videos are counted in UserDefaults together with their
 * day, and this count decides both the reply to canShowAds and whether showVideo() opens anything.
 */
#include "desktop/services/Adverts.h"

#include "desktop/services/Dialog.h"
#include "desktop/services/Drawing.h"
#include "desktop/services/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/app/UserDefaults.h"
#include "framework/Look.h"
#include "framework/services/Utils.h"

namespace marevane::desktop {

using namespace engine;

namespace {

constexpr const char* kVideoDayKey = "desktop_videoDay";
constexpr const char* kVideoCountKey = "desktop_videoCount";
constexpr int kVideoReward = 25;

constexpr float kCardDriveSeconds = 12;
// Shown in turn by a counter in the handler, taken modulo the length, so the sixth card repeats
// the first tip.
constexpr const char* kTips[] = {
    "A long, low rover is hard to tip over.",
    "Big wheels climb what small wheels cannot.",
    "More wheels grip better, fewer wheels run faster.",
    "Stuck at a wall? Tunnel straight through it.",
    "Some diamonds can be reached only with a boost.",
};

/// Changes at local midnight.
std::string today() {
    return Utils::getCompleteDateString(Utils::getWholeTimeStamp());
}

// A count from another day reads as 0, so nothing has to reset it at midnight.
float videosWatchedToday() {
    const UserDefaults& defaults = UserDefaults::getInstance();
    return defaults.getStringForKey(kVideoDayKey) == today() ? defaults.getFloatForKey(kVideoCountKey) : 0;
}

bool mayShowVideo() {
    return videosWatchedToday() < kVideosPerDay;
}

void hideVideo() {
    reply("unityAdsDidHideCallback");
}

void rewardVideo() {
    UserDefaults& defaults = UserDefaults::getInstance();
    // The count goes first, because videosWatchedToday() compares the stored day. After 10 videos
    // yesterday this writes 0 + 1 = 1; with today's date stored before it, it would write 11.
    defaults.setFloatForKey(kVideoCountKey, videosWatchedToday() + 1);
    defaults.setStringForKey(kVideoDayKey, today());
    reply("unityAdsRewardCallback", ValueMap{{"reward", kVideoReward}});
    hideVideo();
}

Ref<Node> makeCountdown() {
    constexpr float kRadius = 28;
    auto badge = DrawNode::create();
    drawDisc(*badge, {}, kRadius, kCyan);
    Label* number = badge->add(makeLabel(std::to_string(kVideoSeconds), 40, kNight)).get();
    // With 5 seconds, the 4 appears after 1 second and the 1 after 4; no step is set for 0, as the
    // dialog closes then.
    for (int left = 1; left < kVideoSeconds; ++left) {
        number->run(after(kVideoSeconds - left, [number, left] { number->setString(std::to_string(left)); }));
    }
    return badge;
}

void showVideo(const Value&) {
    // The game hears that the video is over even when none was shown.
    if (!mayShowVideo()) return hideVideo();

    constexpr float kBadgeInset = 46;
    const auto picture = makeMoonscape(kVideoSeconds);
    picture->add(makeCountdown())->setPosition({kBadgeInset, picture->getHeight() - kBadgeInset});
    Dialog* dialog = Dialog::show({.name = "video",
                                   .title = "Your reward is on its way",
                                   .content = picture,
                                   .message = "Skip the ride and there is no reward.",
                                   .buttons = {{"cancel", "Skip", hideVideo}},
                                   .suggestsLast = false})
                         .get();
    dialog->run(after(kVideoSeconds, [dialog] {
        // close() presses no button, so Skip's hideVideo() does not run here; rewardVideo() sends
        // that callback itself, after the reward.
        dialog->close();
        rewardVideo();
    }));
}

void showInterstitial(const char* tip) {
    Dialog::show({.name = "interstitial",
                  .title = "Pit stop",
                  .content = makeMoonscape(kCardDriveSeconds),
                  .message = tip,
                  .buttons = {{"ok", "Drive on"}}});
}

}  // namespace

MessageHandlers advertHandlers() {
    return {
        {"canShowAds",
         [](const Value& request) {
             answer(request, {{"canShowAds", mayShowVideo()}});
         }},
        {"showIncentVideo", showVideo},
        {"displayInterstitial",
         [shown = 0U](const Value&) mutable { showInterstitial(kTips[shown++ % std::size(kTips)]); }},
        // There are no banners.
        {"getBannerH",
         [](const Value& request) {
             answer(request, {{"h", 0}});
         }},
    };
}

}  // namespace marevane::desktop
