/*
 * Buys packs and watches videos in the bank, mostly against a local server, and follows the coins
 * through two figures: the saved sum, which changes at once, and the shown one, which catches up
 * as diamonds arrive. The harder tests break a purchase off, by killing the process, failing its
 * writes or delivering it again, and then launch anew over the same home directory. What ties
 * those launches together is on disk there: the save, the server's database and the store's list
 * of purchases awaiting a finish.
 */
#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "desktop/services/Adverts.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/InputDispatcher.h"
#include "framework/platform/GameEvents.h"
#include "framework/platform/JavaService.h"
#include "framework/platform/NDKHelper.h"
#include "framework/platform/NativeUtils.h"
#include "screens/app/MainScene.h"
#include "screens/counters/ShownProgress.h"
#include "support/server/OnlineGame.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::HasSubstr;

const Vec2 kSmallPackRow{790, 360};

int savedCoins() {
    return GameDriver::save().getCoins();
}

int shownCoins() {
    return ShownProgress::getInstance().coins;
}

// Both halves are needed: the player can leave, and no loading is shown that would hold up the
// next purchase.
bool isIdle() {
    return findLiveButton("button_back.png") && !OnlineGame::isLoading();
}

TEST(Bank, EachPackIsCreditedAndFlownIntoTheCounter) {
    OnlineGame game;
    ASSERT_TRUE(game.enterBank());
    const std::tuple<const char*, int, int> packs[] = {
        {"$0.99", 500, 50}, {"$3.99", 2500, 80}, {"$7.99", 6500, 120}};
    int arrivals = 0;
    // Counts diamonds as they reach the counter; the count is set back to 0 for each pack.
    NotificationCenter::getInstance().addObserver(&game.scene(), GameEvents::kCoinArrived,
                                                  [&] { ++arrivals; });

    for (const auto& [price, coins, diamonds] : packs) {
        const int before = savedCoins();
        arrivals = 0;
        ASSERT_TRUE(game.tapText(price));
        EXPECT_TRUE(game.isLoading());
        ASSERT_TRUE(game.answerDialog("purchase", "ok"));
        EXPECT_EQ(savedCoins(), before + coins);
        // The credit is saved before the flight starts. For the $0.99 pack the save is 500 ahead
        // here, and the counter makes that up as its 50 diamonds land during the ten seconds
        // below.
        EXPECT_EQ(shownCoins(), before);
        EXPECT_TRUE(isIdle());

        game.run(10);
        EXPECT_EQ(arrivals, diamonds);
        EXPECT_EQ(shownCoins(), before + coins);
    }
    ASSERT_TRUE(game.tapButton("button_back.png"));
    ASSERT_TRUE(game.waitFor(ScreenState::Menu));
    EXPECT_TRUE(showsText(std::to_string(savedCoins())));
}

TEST(Bank, ACancelledPurchaseCostsAndGivesNothing) {
    OnlineGame game;
    ASSERT_TRUE(game.enterBank());
    const int before = savedCoins();
    game.tap(kSmallPackRow);
    ASSERT_TRUE(game.answerDialog("purchase", "cancel"));
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(savedCoins(), before);
}

/// A game and a server that keep all they know in `home`.
OnlineGame gameIn(const TempDirectory& home, std::function<void(TestEngine&)> beforeLaunch = {}) {
    GameOptions options;
    options.writableDirectory = home.path();
    options.beforeLaunch = std::move(beforeLaunch);
    // The paths are joined without a separator, so the directory's path has to end with one for
    // the database to lie inside it.
    return OnlineGame(std::make_shared<LocalBackend>(home.path() + "server.db"), options);
}

// The two gaps in a purchase: before the credit is on disk, and after that but before the store
// has heard of it.
enum class Moment { BeforeTheSave, BeforeTheFinish };

/// Buys the small pack, and ends the process as the game calls out to save or to tell the store.
void buyAndBeKilled(const TempDirectory& home, Moment moment) {
    setenv("TMPDIR", home.path().c_str(), 1);  // This process will not clean up after itself.
    OnlineGame game = gameIn(home);
    ASSERT_TRUE(game.enterBank());
    game.tap(kSmallPackRow);
    ASSERT_TRUE(game.awaitDialog("purchase"));
    // Earlier saves must be through before the hook goes in, or one of them could set off the kill
    // ahead of the purchase.
    game.save().waitForWriter();

    const auto killAt = [](std::string text) {
        return [text = std::move(text)](const JavaArguments& arguments) {
            // SIGKILL cannot be caught, so no destructor runs and nothing more is written: the
            // disk stays as it was at this moment.
            if (std::get<std::string>(arguments.at(0)).find(text) != std::string::npos) std::raise(SIGKILL);
            return JavaValue{};
        };
    };
    if (moment == Moment::BeforeTheSave) {
        game.java->define(kNativeUtilsService.method("safeWriteToFile", NativeUtils::kWriteSignature),
                          killAt("hash"));
    } else {
        game.java->defineStatic(NDKHelper::receiverMethod(), killAt("finishTransaction"));
    }
    ASSERT_TRUE(tapDialogButton(game, "ok"));
}

// A purchase stays in the store's file until it is finished, so finding the pack's id there means
// that the store will deliver it again.
bool storeAwaitsAFinish(const TempDirectory& home) {
    return FileUtils::getStringFromFile(home.path() + "store.json").find("pack01") != std::string::npos;
}

TEST(BankDeathTest, APurchaseCutShortIsCreditedExactlyOnceAfterARestart) {
    // The start is 50 coins and the pack adds 500. Killed before the save, the disk still holds
    // 50; killed before the finish, it holds 550 and the credit must not be repeated.
    for (const auto& [moment, coinsOnDisk] :
         {std::pair{Moment::BeforeTheSave, 50}, std::pair{Moment::BeforeTheFinish, 550}}) {
        SCOPED_TRACE(coinsOnDisk);
        const TempDirectory home;
        // The purchase runs in a child process, so the kill spares the test itself and only the
        // files in `home` carry over. If a step in the child fails early, it is not killed and
        // this check fails.
        ASSERT_EXIT(buyAndBeKilled(home, moment), testing::KilledBySignal(SIGKILL), "");
        ASSERT_TRUE(storeAwaitsAFinish(home));

        // The first launch starts from what the kill left and settles the purchase. The second has
        // to start at 550 and stay there, which shows that the first one's result was saved.
        for (const int coinsAtLaunch : {coinsOnDisk, 550}) {
            OnlineGame game = gameIn(home, [=](TestEngine&) { EXPECT_EQ(savedCoins(), coinsAtLaunch); });
            game.run(12);
            EXPECT_EQ(savedCoins(), 550);
            EXPECT_EQ(shownCoins(), 550) << "the menu's counter shows the pack without the bank";
            EXPECT_FALSE(storeAwaitsAFinish(home));
        }
    }
}

TEST(Bank, APurchaseThatCannotBeSavedFreesTheBankAndComesAgainAfterARestart) {
    const TempDirectory home;
    {
        OnlineGame game = gameIn(home);
        ASSERT_TRUE(game.enterBank());
        game.tap(kSmallPackRow);
        // Lets earlier saves reach the disk, so that the failure set next hits the purchase and
        // not the state before it.
        game.save().waitForWriter();
        game.device->failWrites = true;
        ASSERT_TRUE(game.answerDialog("purchase", "ok"));
        EXPECT_TRUE(isIdle());
        EXPECT_TRUE(storeAwaitsAFinish(home));
    }
    OnlineGame game = gameIn(home);
    game.run(12);
    EXPECT_EQ(savedCoins(), 550);
}

TEST(Bank, APurchaseDeliveredAgainAfterTheBackendBookedItIsNotCredited) {
    const TempDirectory home;
    for (int launch = 0; launch < 3; ++launch) {
        OnlineGame game = gameIn(home);
        game.run(1);
        // By the third launch the save no longer lists the transaction as pending, so that list
        // cannot be what turns the repeated delivery away.
        if (launch == 2) {
            ASSERT_TRUE(game.save().getPendingTransactions().empty());
        }
        FakePhone::reply("productPurchasedCallback",
                         ValueMap{{"product_id", "pallamor.marevane.pack01"}, {"transaction_id", "order-1"}});
        game.step();
        EXPECT_EQ(savedCoins(), 550);
    }
}

TEST(Bank, OneTouchStartsOnePurchaseAndLatePricesDoNotUnlockTheRows) {
    GameDriver game;
    ASSERT_TRUE(game.tapButton("COIN"));
    // Still inside the slide to the bank, where a tap on a row must not buy.
    game.run(0.9f);
    game.tap(kSmallPackRow);
    EXPECT_THAT(game.phone->sent("buyProduct"), testing::IsEmpty()) << "the screen is still sliding";
    ASSERT_TRUE(game.waitFor(ScreenState::Bank));

    InputDispatcher& input = game.director.input();
    // The touch is down when the failure arrives and frees the rows, and only then moves and
    // lifts. Its whole course may send one buyProduct, not a second one on release.
    input.touchBegan(kSmallPackRow);
    FakePhone::reply("failedTransactionCallback");
    game.run(0.1f);
    ASSERT_TRUE(isIdle());
    input.touchMoved(kSmallPackRow + Vec2{5, 0});
    input.touchEnded(kSmallPackRow);
    EXPECT_EQ(game.phone->sent("buyProduct").size(), 1u);

    // Starts a second purchase and leaves it unanswered. Prices arriving now must appear on the
    // rows without freeing them, so the last tap leaves the count at 2.
    game.tap(kSmallPackRow);
    const ValueMap product{{"id", "pallamor.marevane.pack01"}, {"price", "1 EUR"}};
    MainScene::getInstance()->handleProductsRetrieved(
        nullptr, ValueMap{{"status", true}, {"products", ValueVector{product}}});
    EXPECT_TRUE(showsText("1 EUR"));
    game.tap(kSmallPackRow);
    EXPECT_EQ(game.phone->sent("buyProduct").size(), 2u);
}

TEST(Bank, VideosPayWhenWatchedUntilNoneAreLeft) {
    OnlineGame game;
    ASSERT_TRUE(game.enterBank());
    const int before = savedCoins();

    game.tap(OnlineGame::kVideoRow);
    EXPECT_FALSE(isIdle());
    // Breaking the video off frees the bank, but pays nothing and plays no sound of a gain.
    ASSERT_TRUE(game.answerDialog("video", "cancel"));
    game.run(3);
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(savedCoins(), before);
    EXPECT_EQ(game.audio->timesPlayed("fx_diamond_buy.mp3"), 0);

    for (int watched = 1; watched <= desktop::kVideosPerDay; ++watched) {
        game.tap(OnlineGame::kVideoRow);
        ASSERT_TRUE(game.watchVideo());
        game.run(4);
        // Each video pays 25, so after the third the save stands 75 above the start; the four
        // seconds before give the counter time to catch up.
        EXPECT_EQ(savedCoins(), before + 25 * watched);
        EXPECT_EQ(shownCoins(), savedCoins());
    }

    game.tap(OnlineGame::kVideoRow);
    ASSERT_TRUE(game.awaitDialog("notice"));
    EXPECT_THAT(dialogText(), HasSubstr("No more videos for today"));
    ASSERT_TRUE(tapDialogButton(game, "ok"));
    EXPECT_TRUE(isIdle());
}

}  // namespace
}  // namespace marevane::test
