/*
 * Plays the phone's side of the conversation. Messages that the game sends reach hear(), and the
 * answers go through reply(), which may lose, double or delay them before the weather delivers
 * them. Alerts, logins and social requests return by their own routes but wait in the same queue.
 * Purchases and the signed-in user survive from launch to launch, so a purchase that the game has
 * not finished is reported again when it next says IAPReady.
 */
#include "monkey/UnreliablePlatform.h"

#include "desktop/services/JavaMethods.h"
#include "framework/platform/NDKHelper.h"
#include "framework/platform/NativeAlert.h"
#include "framework/platform/SocialKit.h"
#include "monkey/Garble.h"
#include "monkey/Wiretap.h"
#include "support/FakePhone.h"
#include "support/SyncingPhone.h"

namespace marevane::test {

using namespace engine;
using desktop::procedure;
using desktop::textArgument;

namespace {

constexpr const char* kPurchased = "productPurchasedCallback";

}  // namespace

void UnreliablePlatform::install(JavaMethodTable& java) {
    // Alerts end with the old game, but their ids count on, so a new alert never gets an old one's
    // id.
    openAlerts_.clear();
    // This must come before the tap, which passes each message on to the receiver it finds in the
    // table.
    java.defineStatic(NDKHelper::receiverMethod(), procedure([](auto&) {}));
    tapMessages(java, std::bind_front(&UnreliablePlatform::hear, this));
    java.defineStatic(NativeAlert::showMethod(), [this](auto&) {
        return JavaValue(openAlerts_.emplace_back(std::to_string(++alertsShown_)));
    });
    installSocialKit(java);
}

// Needs an open alert to pick from. The alert leaves the list at once, though its dismissal
// arrives later, so a second call cannot pick it again.
void UnreliablePlatform::answerAlert(bool agree) {
    const std::string id = dice_.pick(openAlerts_);
    std::erase(openAlerts_, id);
    int button = agree ? NativeAlert::kPositiveIndex : NativeAlert::kNegativeIndex;
    if (weather_.fails(0.3f)) button = dice_.whole(-4, 4);

    // Each of two dismissals rolls its own delay, and both carry the same button.
    for (int times = weather_.fails(0.3f) ? 2 : 1; times > 0; --times) {
        weather_.after(weather_.delay(), [this, id, button] {
            journal_.note("alert {} closes with {}", id, button);
            NativeAlert::receiveDismissal(id, button);
        });
    }
}

// The same payload goes with each name, so a purchase announced here carries neither a product nor
// a transaction id.
void UnreliablePlatform::blurt() {
    replyWithAnyShape(dice_.pick({"failedTransactionCallback", "transactionWillResumeCallback",
                                  "unityAdsRewardCallback", "unityAdsDidHideCallback", "canShowAdsCallback",
                                  "buyProductCallback", "retrieveProductsCallback", kPurchased,
                                  "didGetMyScore", "bannerLoadCallback", "orientationChanged", "unheardOf"}),
                      ValueMap{{"status", true}, {"canShowAds", true}, {"reward", 1000}});
}

void UnreliablePlatform::hear(const std::string& name, const Value& params) {
    if (name == "IAPReady") {
        for (const auto& [id, report] : unfinishedPurchases_) reply(kPurchased, report);
    } else if (name == "retrieveProducts") {
        const ValueMap product{{"id", "pallamor.marevane.pack01"}, {"price", awkwardText(dice_)}};
        replyWithAnyShape("retrieveProductsCallback",
                          ValueMap{{"status", true}, {"products", ValueVector{product}}});
    } else if (name == "buyProduct") {
        sell(params["product_id"].asString());
    } else if (name == "finishTransaction") {
        // A lost finish keeps the purchase in the map, and the next IAPReady reports it once more.
        // Erasing an unknown id does nothing.
        if (!weather_.fails()) unfinishedPurchases_.erase(params["transaction_id"].asString());
    } else if (name == "canShowAds") {
        replyWithAnyShape("canShowAdsCallback", ValueMap{{"canShowAds", dice_.chance(0.85f)}});
    } else if (name == "showIncentVideo") {
        playVideo();
    }
}

// The first reply says whether the purchase was accepted, and the outcome follows after the
// thinking time. About 63% of calls record a purchase: 0.9 are accepted, and 0.7 of those neither
// fail nor wait to resume.
void UnreliablePlatform::sell(const std::string& productId) {
    const bool accepted = dice_.chance(0.9f);
    replyWithAnyShape("buyProductCallback", ValueMap{{"status", accepted}});
    if (!accepted) return;

    const float thinking = dice_.between(0.5f, 3);
    if (dice_.chance(0.3f)) {
        return reply(dice_.pick({"failedTransactionCallback", "transactionWillResumeCallback"}), {},
                     thinking);
    }
    const std::string id = fmt::format("order-{}", ++purchases_);
    // The report is stored before it is sent, so losing the message does not lose the purchase.
    // Faults rolled into it stay, and each repeat tells the same story.
    unfinishedPurchases_[id] =
        ValueMap{{"product_id", weather_.fails(0.2f) ? "unheardOf" : productId},
                 {"transaction_id", id},
                 {"timestamp", weather_.fails() ? awkwardText(dice_) : "1736942400.5"}};
    reply(kPurchased, unfinishedPurchases_[id], thinking);
}

// In fair weather a delay is at most 0.3 s, so the gap of 0.3 s keeps the reward ahead of the
// hiding. A faulty delay of 1 to 25 s can turn them round.
void UnreliablePlatform::playVideo() {
    const float length = dice_.between(0.5f, 4);
    if (dice_.chance(0.75f)) reply("unityAdsRewardCallback", ValueMap{{"reward", 25}}, length);
    reply("unityAdsDidHideCallback", {}, length + 0.3f);
}

void UnreliablePlatform::reply(const std::string& name, const Value& params, float seconds) {
    // At a fault rate of 0.4 this goes wrong for 0.24 of the replies, half of them lost and half
    // sent twice.
    const int times = weather_.fails(0.6f) ? dice_.pick({0, 2}) : 1;
    if (times == 0) journal_.note("platform never says {}", name);
    for (int i = 0; i < times; ++i) {
        weather_.after(seconds + weather_.delay(), [this, name, params] {
            journal_.note("platform says {}", name);
            FakePhone::reply(name, params);
        });
    }
}

void UnreliablePlatform::replyWithAnyShape(const std::string& name, const Value& params) {
    const bool wrong = weather_.fails(0.5f);
    // The wrong shapes are null, a number, text, a list, and a map whose products field is not a
    // list.
    reply(name,
          wrong ? dice_.pick<Value>({{}, 7, "yes", ValueVector{1, {}}, ValueMap{{"products", 3}}}) : params);
}

void UnreliablePlatform::installSocialKit(JavaMethodTable& java) {
    using namespace social_kit;
    const auto define = [&java](Method method, JavaMethodTable::Handler handler) {
        java.define(kSocialKitService.method(method.name, method.signature), std::move(handler));
    };
    desktop::defineInstance(java, kSocialKitService);
    define(kIsLoggedIn, [this](auto&) { return !socialUser_.empty(); });
    define(kGetAccessToken, [this](auto&) { return socialUser_; });
    define(kGetUserId,
           [this](auto&) { return socialUser_.empty() ? "" : SyncingPhone::socialIdOf(socialUser_); });
    define(kLogin, procedure([this](auto&) { logIn(); }));
    define(kLogout, procedure([this](auto&) { socialUser_.clear(); }));
    define(kRequest, procedure([this](const JavaArguments& arguments) {
               constexpr std::size_t kTag = 3;
               // One answer serves whatever is asked, as it holds both a user's fields and a list.
               std::string answer =
                   R"({"first_name": "Ada", "picture": {"data": {"url": "x"}}, "data": [{}]})";
               if (weather_.fails()) answer = garbleJson(answer, dice_);
               if (weather_.fails(0.3f)) return;
               weather_.after(weather_.delay(), [tag = textArgument(arguments, kTag), answer] {
                   SocialKit::receiveAnswer(tag, answer);
               });
           }));

    // Between two launches the player may have changed accounts, or signed out.
    if (!socialUser_.empty() && dice_.chance(0.3f)) socialUser_ = dice_.pick({"", "ada", "bob"});
}

void UnreliablePlatform::logIn() {
    if (weather_.fails(0.3f)) return journal_.note("social network never answers");
    const bool agreed = dice_.chance(0.4f);
    weather_.after(1 + weather_.delay(), [this, agreed] {
        // The login can be reported as agreed while this roll leaves the user unchanged, so the
        // game may hear of success and still find no token.
        if (agreed && !weather_.fails(0.3f)) socialUser_ = dice_.pick({"ada", "bob"});
        journal_.note("social network says {} as '{}'", agreed, socialUser_);
        SocialKit::receiveLoginResult(agreed, "");
    });
}

}  // namespace marevane::test
