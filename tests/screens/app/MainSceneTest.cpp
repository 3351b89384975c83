/*
 * Runs the game against a fake phone and checks what passes between them at launch, in the
 * background and in the store. Replies are played in as callbacks and take effect on a following
 * step, after which the tests read the save, the product list or the messages sent. The store
 * tests share one rule: a purchase with an id is credited once, and the phone is told to finish it
 * only when the credit is on disk.
 */
#include <gtest/gtest.h>

#include "framework/data/SaveHelper.h"
#include "race/vehicle/Player.h"
#include "screens/app/MainScene.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;

constexpr const char* kMiddlePack = "pallamor.marevane.pack02";

// Plays in one purchase callback and runs a frame, so that the caller can read the result at once.
// The timestamp is text with a fraction, of which the save keeps the whole seconds.
void deliver(GameDriver& game, const char* product, const char* transaction) {
    FakePhone::reply(
        "productPurchasedCallback",
        ValueMap{{"product_id", product}, {"transaction_id", transaction}, {"timestamp", "1700000000.75"}});
    game.step();
}

std::size_t finishes(const GameDriver& game) {
    return game.phone->sent("finishTransaction").size();
}

// The whole list is compared, so order counts and so does absence: Enter adds no message, while
// the back key adds the last one.
TEST(MainScene, GreetsTheSdkInOrderAndPassesItTheBackKeyOfTheMenu) {
    GameDriver game;
    game.press(Key::Enter);
    game.pressBack();
    std::vector<std::string> names;
    for (const auto& message : game.phone->messages) names.push_back(message.name);
    EXPECT_EQ(names, (std::vector<std::string>{"loadInterstitial", "didInitReceiver", "IAPReady",
                                               "retrieveProducts", "backButtonReceiver"}));
}

TEST(MainScene, NeitherALongFrameNorTheBackgroundMakesTheRoverJump) {
    GameDriver game(veteranGame());
    ASSERT_TRUE(game.startRace());
    game.run(3);
    // Taken before the game goes to the background, so that movement during those five seconds
    // would count as well.
    const Vec2 before = game.race().player->getPosition();
    game.app.applicationDidEnterBackground();
    game.run(5);
    EXPECT_FALSE(game.audio->isMusicPlaying());
    game.app.applicationWillEnterForeground();
    EXPECT_TRUE(game.audio->isMusicPlaying());
    // One frame that claims to last two seconds. Uncapped, at the speed limit of 500 it could
    // carry the rover 1000 units; capped at 0.034 s it covers at most 17.
    game.step(2);
    const float moved = (game.race().player->getPosition() - before).length();
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 500 * 0.034f) << "the speed limit, for one capped step";
}

TEST(Saving, GoingToTheBackgroundPutsTheProgressOnDisk) {
    GameDriver game;
    game.save().setCoins(1234);
    game.save().setMusicStatus(false);

    game.app.applicationDidEnterBackground();
    // The files are read straight after the call, without running a frame, so both must be written
    // by the time it returns.
    const Json::Value progress = SaveHelper::getHashedJsonValueFromFile("saveData", FileLocation::Writable);
    const Json::Value device = SaveHelper::getHashedJsonValueFromFile("localData", FileLocation::NotBackedUp);
    EXPECT_EQ(progress["progressData"]["user"]["coins"], 1234);
    EXPECT_EQ(device["musicStatus"], false);
}

TEST(Store, OnlyASuccessfulReplySetsPrices) {
    GameDriver game;
    // Besides the good entry, the list has one without a price and one that is a bare number.
    // Neither may upset the reading or add a product, hence the size of 3 at the end.
    const ValueVector products{ValueMap{{"id", kMiddlePack}, {"price", "2,99 €"}}, ValueMap{{"id", "other"}},
                               7};
    const auto priceAfter = [&](const Value& reply) {
        FakePhone::reply("retrieveProductsCallback", reply);
        game.step();
        // Asks for the products again before reading the price, so a price once received has to
        // survive a new request.
        MainScene::getInstance()->retrieveProducts();
        return MainScene::getInstance()->getProducts().at(kMiddlePack).price;
    };
    EXPECT_EQ(priceAfter("nonsense"), "--");
    EXPECT_EQ(priceAfter(ValueMap{{"status", false}, {"products", products}}), "--");
    EXPECT_EQ(priceAfter(ValueMap{{"status", true}, {"products", products}}), "2,99 €");
    EXPECT_EQ(MainScene::getInstance()->getProducts().size(), 3U);
}

TEST(Store, APurchaseIsCreditedOnceHoweverOftenItIsDelivered) {
    // Declared before both games, so the directory outlives them and the second launch finds the
    // save of the first.
    const TempDirectory directory;
    GameOptions options;
    options.writableDirectory = directory.path();
    int coins = 0;
    {
        GameDriver game(options);
        coins = game.save().getCoins();
        deliver(game, kMiddlePack, "t-1");
        EXPECT_EQ(game.save().getPendingTransactions()[0]["timestamp"].asInt(), 1700000000);
    }
    GameDriver game(options);
    deliver(game, kMiddlePack, "t-1");
    deliver(game, "no.such.pack", "t-2");
    EXPECT_EQ(game.save().getCoins(), coins + 2500);
    // The repeated t-1 and the unknown product are both finished though neither adds coins; the
    // 2500 come from the first launch.
    EXPECT_EQ(finishes(game), 2U);

    // Purchases from a sandbox have no id to tell them apart.
    deliver(game, kMiddlePack, "");
    deliver(game, kMiddlePack, "");
    EXPECT_EQ(game.save().getCoins(), coins + 3 * 2500);
}

TEST(Store, APurchaseIsFinishedOnlyOnceItsCoinsAreOnDisk) {
    GameDriver game;
    ASSERT_TRUE(game.tapButton("COIN"));
    ASSERT_TRUE(game.waitFor(ScreenState::Bank));
    // Picks a pack, which the spinner confirms, so the delivery below answers a purchase that is
    // under way.
    game.tap(visibleCenter() + Vec2{150, -120});
    ASSERT_TRUE(findOnScreen("spinner_w.png"));

    game.device->failWrites = true;
    deliver(game, kMiddlePack, "t-1");
    // The bank must be free to leave even though the credit cannot be saved yet.
    EXPECT_TRUE(findLiveButton("button_back.png"));
    game.run(20);
    EXPECT_EQ(finishes(game), 0U);

    game.device->failWrites = false;
    // With the disk working again the game has to save and finish by itself, as nothing is
    // delivered a second time.
    game.run(20);
    ASSERT_EQ(finishes(game), 1U);
    EXPECT_EQ(game.phone->sent("finishTransaction")[0]["transaction_id"].asString(), "t-1");
}

}  // namespace
}  // namespace marevane::test
