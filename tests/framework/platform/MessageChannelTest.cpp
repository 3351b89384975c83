/*
 * Exercises the JSON message channel between C++ and Java in both directions. Outgoing messages
 * land in a list through a fake static method. Incoming ones are queued by receive and, at the
 * next engine step, matched by name against a shared list of selectors, which are either permanent
 * or used up by one reply. The later tests go through the SDK bridge and the native alert, which
 * rest on the same pattern of a call now and a reply later.
 */
#include <thread>

#include <gmock/gmock.h>

#include "framework/platform/KorvaFWHelper.h"
#include "framework/platform/NDKHelper.h"
#include "framework/platform/NativeAlert.h"
#include "support/Listener.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Sdk = KorvaFWHelper;

class MessageChannelTest : public testing::Test {
protected:
    MessageChannelTest() {
        engine.java->defineStatic(
            {"com/korvasoft/classes/AndroidNDKHelper", "ReceiveCppMessage", "(Ljava/lang/String;)V"},
            [this](const JavaArguments& arguments) {
                sent.push_back(std::get<std::string>(arguments.at(0)));
                return JavaValue{};
            });
    }

    // The parameters are inserted as they stand, so they must be JSON already. Empty ones leave
    // out the whole member, not just its value.
    static std::string message(const std::string& name, const std::string& params = {}) {
        return R"({"calling_method_name":")" + name + '"' +
               (params.empty() ? "" : R"(,"calling_method_params":)" + params) + "}";
    }

    void deliver(const std::string& name, const std::string& params = {}) {
        NDKHelper::receive(message(name, params));
        engine.step();
    }

    // The listener is both the target that records the label and the owner whose life the selector
    // depends on.
    void await(const char* group, const std::string& name, const std::string& label) {
        NDKHelper::addSelector(group, name, listener->selector(label), listener.get());
    }

    TestEngine engine;
    std::vector<std::string> sent;
    Ref<Listener> listener = make<Listener>();
};

TEST_F(MessageChannelTest, LeavesOutWhatHasNoJsonForm) {
    // A float, an unsigned number, a map with int keys and bytes that are not UTF-8 are dropped,
    // as is a null in a list, while the double 0.5 stays. Letters outside ASCII and zero bytes are
    // escaped. With nothing left at the top level, the message has no parameters.
    const std::pair<Value, std::string> cases[] = {
        {{}, ""},
        {1.5f, ""},
        {ValueMap{{"float", 1.5f}, {"unsigned", 1U}}, "{}"},
        {ValueVector{-1, 0.5, true, Value(), "\xFF", ValueMapIntKey{}, "é", std::string("a\0b", 3)},
         R"([-1,0.5,true,"\u00E9","a\u0000b"])"},
    };
    for (const auto& [params, text] : cases) {
        sendMessageWithParams("m", params);
        EXPECT_EQ(sent.back(), message("m", text));
    }
    // A message without a name is not sent, so the count stays at that of the cases.
    sendMessageWithParams("");
    EXPECT_EQ(sent.size(), std::size(cases));
}

TEST_F(MessageChannelTest, AReplyFromAnotherThreadWaitsForTheNextFrame) {
    await(NDKHelper::kPermanentGroup, "r", "reply");
    // The thread is joined before the check, so silence there shows that the reply waits for a
    // step and not that the thread was slow.
    std::thread([] {
        NDKHelper::receive(message("r", R"({"wide":4294967297,"list":[0.5,null,false,"t\u0000"]})"));
    }).join();
    EXPECT_THAT(listener->heard, IsEmpty());
    engine.step();
    // The wide number is 2^32 + 1 and keeps its low 32 bits, which gives 1. A null inside a list
    // keeps its place, unlike in an outgoing message.
    EXPECT_EQ(
        listener->lastReply,
        Value(ValueMap{{"wide", 1}, {"list", ValueVector{0.5, Value(), false, std::string("t\0", 2)}}}));

    // A reply without parameters replaces the last one with a null value.
    deliver("r");
    EXPECT_TRUE(listener->lastReply.isNull());
}

TEST_F(MessageChannelTest, DropsWhatIsNoMessage) {
    await(NDKHelper::kPermanentGroup, "r", "reply");
    testing::internal::CaptureStderr();
    // The texts are broken JSON, nothing, a list, an object without a name, a name that is no
    // text, a name differing in case, and parameters nested too deeply. The first breaks on its
    // second line, which the error printed first must say.
    for (const std::string& text : {std::string("\n{"), std::string(), std::string("[1]"), std::string("{}"),
                                    std::string(R"({"calling_method_name":7})"), message("R"),
                                    message("r", std::string(100'000, '['))}) {
        NDKHelper::receive(text);
    }
    engine.step();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("error: on line 2: "));
    EXPECT_THAT(listener->heard, IsEmpty());
}

// Serving A moves C, the last, into its place, leaving C and B. The fourth reply finds no selector
// and calls nothing.
TEST_F(MessageChannelTest, TheNewestOneShotTakesThePlaceOfTheOneServed) {
    for (const char* label : {"A", "B", "C"}) await(NDKHelper::kOneShotGroup, "r", label);
    for (int reply = 0; reply < 4; ++reply) deliver("r");
    EXPECT_THAT(listener->heard, ElementsAre("A", "C", "B"));
}

// The first match in the list answers, so the permanent selector hides the two behind it. Removing
// its group takes "second" along and leaves "once" for a single reply.
TEST_F(MessageChannelTest, APermanentSelectorShadowsLaterOnesUntilItsGroupIsRemoved) {
    await(NDKHelper::kPermanentGroup, "r", "permanent");
    await(NDKHelper::kOneShotGroup, "r", "once");
    await(NDKHelper::kPermanentGroup, "r", "second");
    deliver("r");
    deliver("r");
    NDKHelper::removeSelectorsInGroup(NDKHelper::kPermanentGroup);
    deliver("r");
    deliver("r");
    EXPECT_THAT(listener->heard, ElementsAre("permanent", "permanent", "once"));
}

TEST_F(MessageChannelTest, AReplyWhoseOwnerHasGoneIsConsumedAndCallsNothing) {
    auto bank = make<Object>();
    // The callback belongs to the living listener and the bank is just the owner, so silence after
    // the reset is due to the owner alone.
    Sdk::buyProduct("first", listener->selector("closed bank"), bank.get());
    Sdk::buyProduct("second", listener->selector("open bank"), listener.get());
    bank.reset();
    // The first reply uses up the dead entry. Were it skipped instead, the reply to the first
    // purchase would reach the second buyer.
    deliver("buyProductCallback");
    EXPECT_THAT(listener->heard, IsEmpty());
    deliver("buyProductCallback");
    EXPECT_THAT(listener->heard, ElementsAre("open bank"));
    EXPECT_THAT(NDKHelper::selectorList(), IsEmpty());
}

TEST_F(MessageChannelTest, ASelectorMayChangeTheListThatItRunsFrom) {
    await(NDKHelper::kPermanentGroup, "other", "other");
    Sdk::canShowAds(
        [this](Object*, const Value&) {
            // Both calls change the selector list while one of its entries is running. The entry
            // added here must wait for the next reply, so "asked again" is heard once for two
            // replies.
            NDKHelper::removeSelectorsInGroup(NDKHelper::kPermanentGroup);
            Sdk::canShowAds(listener->selector("asked again"), listener.get());
        },
        nullptr);
    // The outer request was made with a null owner, which does not count as an owner that has
    // gone.
    deliver("canShowAdsCallback");
    deliver("canShowAdsCallback");
    EXPECT_THAT(listener->heard, ElementsAre("asked again"));
}

TEST_F(MessageChannelTest, TheSdkBridgePutsEachArgumentUnderItsKey) {
    Sdk::displayAlert("T", "M");
    Sdk::shareScreen("M", "T");
    // Both numbers are beyond what 32 bits hold, and the context beyond a signed 64-bit number
    // too, so they travel as text.
    Sdk::submitScore(-5'000'000'000, 2, 18'000'000'000'000'000'000U);
    // The smallest int stands for no value and the empty label for no label. Zero is a real value
    // and is sent, as the next call shows.
    Sdk::trackEvent("c", "a", "", -2147483647 - 1);
    Sdk::trackEvent("c", "a", "l", 0);
    Sdk::getFriendsScoreAndNames(3, nullptr, nullptr);
    EXPECT_THAT(
        sent,
        ElementsAre(message("displayAlertReceiver", R"({"message":"M","title":"T"})"),
                    message("shareReceiver", R"({"message":"M","title":"T"})"),
                    message("submitScoreReceiver",
                            R"({"context":"18000000000000000000","leaderboard":2,"score":"-5000000000"})"),
                    message("trackEvent", R"({"action":"a","category":"c"})"),
                    message("trackEvent", R"({"action":"a","category":"c","label":"l","value":"0"})"),
                    message("getFriendsScoreAndNamesReceiver",
                            R"({"callback":"getFriendsScoreCallback","leaderboard":3})")));
}

TEST_F(MessageChannelTest, PermanentRepliesBecomeNotifications) {
    Sdk::initCallbacks();
    listener->observe({"getMyScoreCallback", "productPurchased", "unityAdsRewardCallback", "bannerLoad",
                       "orientationChanged", "unityAdsDidHide"});
    // These replies need a map, so a list must post nothing. The hiding of an ad carries no data
    // and is announced whatever comes with it.
    for (const char* needsMap : {"didGetMyScore", "productPurchasedCallback", "unityAdsRewardCallback",
                                 "bannerLoadCallback", "orientationChanged"}) {
        deliver(needsMap, "[1]");
    }
    deliver("unityAdsDidHideCallback", "[1]");
    EXPECT_THAT(listener->heard, ElementsAre("unityAdsDidHide"));

    const auto lastMap = [this] { return std::any_cast<ValueMap>(listener->lastObject); };
    // A failed status gives a score of 0 even though 10 was sent, and a missing leaderboard
    // becomes -1.
    deliver("didGetMyScore", R"({"status":false,"score":10})");
    EXPECT_EQ(lastMap(), (ValueMap{{"status", false}, {"score", 0}, {"leaderboard", -1}}));
    // A score sent as text is read as a number.
    deliver("didGetMyScore", R"({"status":true,"score":"10","leaderboard":2})");
    EXPECT_EQ(lastMap(), (ValueMap{{"status", true}, {"score", 10}, {"leaderboard", 2}}));
    // Absent members and those of the wrong type become empty texts, and a missing sandbox flag
    // counts as true.
    deliver("productPurchasedCallback", R"({"product_id":"p","timestamp":{}})");
    EXPECT_EQ(lastMap(),
              (ValueMap{{"product_id", "p"}, {"transaction_id", ""}, {"timestamp", ""}, {"sandbox", true}}));
    deliver("unityAdsRewardCallback", R"({"reward":25})");
    // The cast needs the exact type, so the reward must be posted as a float and not as an int.
    EXPECT_EQ(std::any_cast<float>(listener->lastObject), 25);
}

TEST(NativeAlertTest, EachDismissalRunsItsOwnCallbackOnce) {
    using enum NativeAlert::ButtonType;
    TestEngine engine;
    std::vector<std::pair<int, NativeAlert::ButtonType>> answers;
    const auto show = [&](const std::string& id, int tag) {
        NativeAlert::showWithCallback(id, "", "", "", "", tag, [&](int answered, auto button) {
            answers.emplace_back(answered, button);
        });
    };
    show("", 9);  // There is no dialog class yet.
    engine.java->defineStatic(NativeAlert::showMethod(), [](const JavaArguments& texts) { return texts[0]; });
    show("a", 1);
    show("b", 2);
    show("c", 3);
    // Index -1 answers Return, -2 Cancel and -3 Other. The dismissals arrive out of order, and the
    // second one for "a" finds its callback used up. The one for the empty id finds none, since
    // that alert could not be shown.
    for (const auto& [id, index] : {std::pair{"b", -2}, {"a", -1}, {"a", -2}, {"", -1}, {"c", -3}}) {
        NativeAlert::receiveDismissal(id, index);
    }
    engine.step();
    EXPECT_THAT(answers, ElementsAre(std::pair{2, Cancel}, std::pair{1, Return}, std::pair{3, Other}));
}

}  // namespace
}  // namespace marevane::test
