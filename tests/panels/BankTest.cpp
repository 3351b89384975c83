/*
 * Checks that coins from purchases and videos enter the save once, and that the shown counter
 * catches up as they fly in. The bank tests tap a row or price, answer the dialog and compare the
 * saved coins with the shown ones. Those about restarts build one game after another over the same
 * directory and server, so only what was stored there carries over. The last two drive the coin
 * animation frame by frame on a bare engine.
 */
#include "desktop/services/Adverts.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/InputDispatcher.h"
#include "framework/platform/GameEvents.h"
#include "panels/OnlineGame.h"
#include "screens/app/MainScene.h"
#include "screens/common/CoinStream.h"
#include "screens/counters/ShownProgress.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::HasSubstr;

const Vec2 kVideoRow{790, 480};
// The row of the pack worth 500 coins.
const Vec2 kSmallPackRow{790, 360};

bool enterBank(GameDriver& game) {
    return game.tapButton("COIN") && game.waitFor(ScreenState::Bank);
}

int savedCoins() {
    return GameDriver::save().getCoins();
}

int shownCoins() {
    return ShownProgress::getInstance().coins;
}

// The bank takes input again only when both hold: the back button is live and nothing is loading.
bool isIdle() {
    return findLiveButton("button_back.png") && !OnlineGame::isLoading();
}

TEST(Bank, EachPackIsCreditedAndFlownIntoTheCounter) {
    OnlineGame game;
    ASSERT_TRUE(enterBank(game));
    // Price, coins credited, and diamonds that fly. 2500 coins over 80 diamonds is 31.25 each, so
    // the counter's final value also shows that no fraction gets lost.
    const std::tuple<const char*, int, int> packs[] = {
        {"$0.99", 500, 50}, {"$3.99", 2500, 80}, {"$7.99", 6500, 120}};
    int arrivals = 0;
    NotificationCenter::getInstance().addObserver(&game.scene(), GameEvents::kCoinArrived,
                                                  [&] { ++arrivals; });

    for (const auto& [price, coins, diamonds] : packs) {
        const int before = savedCoins();
        arrivals = 0;
        ASSERT_TRUE(game.tapText(price));
        EXPECT_TRUE(game.isLoading());
        ASSERT_TRUE(game.answerDialog("purchase", "ok"));
        EXPECT_EQ(savedCoins(), before + coins);
        // The save is credited at once, while the counter waits for the diamonds to land.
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
    ASSERT_TRUE(enterBank(game));
    const int before = savedCoins();
    game.tap(kSmallPackRow);
    ASSERT_TRUE(game.answerDialog("purchase", "cancel"));
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(savedCoins(), before);
}

TEST(Bank, APurchaseCutShortIsCreditedExactlyOnceAfterARestart) {
    // With false, the disk refuses the credit, and a restart must make up for it. With true, the
    // coins are saved but the store still holds the purchase, and a restart must not pay again.
    for (const bool coinsReachedTheDisk : {false, true}) {
        SCOPED_TRACE(coinsReachedTheDisk);
        const TempDirectory home;
        const auto server = std::make_shared<LocalBackend>();
        GameOptions options;
        options.writableDirectory = home.path();
        int before = 0;
        {
            OnlineGame game(server, options);
            ASSERT_TRUE(enterBank(game));
            before = savedCoins();
            game.tap(kSmallPackRow);
            // Earlier writes must be done before the disk starts to fail, or the starting balance
            // might not be stored either.
            game.save().waitForWriter();
            game.device->failWrites = !coinsReachedTheDisk;
            // Puts the store's file back afterwards, as if it had never heard of the finish.
            const auto receipts = game.director.files().getWritablePath() + "store.json";
            std::string atTheReport;
            // The scene's own observer is swapped for one that first copies the store's file and
            // then hands the report on. The copy therefore dates from before the game handled the
            // purchase.
            NotificationCenter::getInstance().removeObserver(MainScene::getInstance(), "productPurchased");
            NotificationCenter::getInstance().addObserver(
                &game.scene(), "productPurchased", [&](const std::any& report) {
                    atTheReport = FileUtils::getStringFromFile(receipts);
                    MainScene::getInstance()->productPurchased(report);
                });
            ASSERT_TRUE(game.answerDialog("purchase", "ok"));
            EXPECT_TRUE(isIdle());
            if (coinsReachedTheDisk) FileUtils::writeAtomically(receipts, atTheReport);
        }
        // The first restart settles the purchase, and the second shows that settling it is not
        // repeated.
        for (int restart = 0; restart < 2; ++restart) {
            OnlineGame game(server, options);
            game.run(12);
            EXPECT_EQ(savedCoins(), before + 500);
        }
    }
}

TEST(Bank, APurchaseDeliveredAgainAfterTheBackendBookedItIsNotCredited) {
    const TempDirectory home;
    const auto server = std::make_shared<LocalBackend>();
    GameOptions options;
    options.writableDirectory = home.path();
    for (int launch = 0; launch < 3; ++launch) {
        OnlineGame game(server, options);
        game.run(1);
        // By the third launch the save lists no pending transaction, so that list cannot be what
        // turns the repeated order away.
        if (launch == 2) {
            ASSERT_TRUE(game.save().getPendingTransactions().empty());
        }
        FakePhone::reply("productPurchasedCallback",
                         ValueMap{{"product_id", "pallamor.marevane.pack01"}, {"transaction_id", "order-1"}});
        game.step();
        // The balance is the same after each launch: the first report is credited and the next two
        // add nothing.
        EXPECT_EQ(savedCoins(), 550);
    }
}

TEST(Bank, OneTouchStartsOnePurchaseAndLatePricesDoNotUnlockTheRows) {
    GameDriver game;
    ASSERT_TRUE(game.tapButton("COIN"));
    game.run(0.9f);
    game.tap(kSmallPackRow);
    EXPECT_THAT(game.phone->sent("buyProduct"), testing::IsEmpty()) << "the screen is still sliding";
    ASSERT_TRUE(game.waitFor(ScreenState::Bank));

    InputDispatcher& input = game.director.input();
    // The finger stays down while the failure frees the rows. Its move and release then fall on a
    // live row, yet the whole touch may send only one request.
    input.touchBegan(kSmallPackRow);
    FakePhone::reply("failedTransactionCallback");
    game.run(0.1f);
    ASSERT_TRUE(isIdle());
    input.touchMoved(kSmallPackRow + Vec2{5, 0});
    input.touchEnded(kSmallPackRow);
    EXPECT_EQ(game.phone->sent("buyProduct").size(), 1u);

    // This tap sends the second request and locks the rows. The prices that arrive next change the
    // text, but the tap after them must send nothing, so the count stays at 2.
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
    ASSERT_TRUE(enterBank(game));
    const int before = savedCoins();

    game.tap(kVideoRow);
    EXPECT_FALSE(isIdle());
    // Leaving the video early frees the screen without coins or the sound of a reward.
    ASSERT_TRUE(game.answerDialog("video", "cancel"));
    game.run(3);
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(savedCoins(), before);
    EXPECT_EQ(game.audio->timesPlayed("fx_diamond_buy.mp3"), 0);

    // Each video pays 25, so the second brings the total to 50 above the start. The loop uses up
    // the day's allowance, and the next tap gets a notice instead of a video.
    for (int watched = 1; watched <= desktop::kVideosPerDay; ++watched) {
        game.tap(kVideoRow);
        ASSERT_TRUE(game.watchVideo());
        game.run(4);
        EXPECT_EQ(savedCoins(), before + 25 * watched);
        EXPECT_EQ(shownCoins(), savedCoins());
    }

    game.tap(kVideoRow);
    ASSERT_TRUE(game.awaitDialog("notice"));
    EXPECT_THAT(dialogText(), HasSubstr("No more videos for today"));
    ASSERT_TRUE(tapDialogButton(game, "ok"));
    EXPECT_TRUE(isIdle());
}

TEST(FlyingCoin, ArrivesFromAnywhereAfterBurstingAway) {
    TestEngine engine;
    const Vec2 target{1190, 655};
    for (const float distance : {0.0f, 5.0f, 20.0f, 45.0f, 80.0f, 150.0f, 1000.0f}) {
        for (int attempt = 0; attempt < 300; ++attempt) {
            int arrivals = 0;
            // The vector (0.8, 0.6) has length 1, so the coin starts exactly the given distance
            // away: for 20, it is 16 to the left and 12 below.
            const auto coin = FlyingCoin::create(engine.scene(), target - Vec2{0.8f, 0.6f} * distance, target,
                                                 [&](FlyingCoin&) { ++arrivals; });
            coin->update(kFrame);
            // Even a coin that starts on its target must not arrive in its first frame.
            ASSERT_EQ(arrivals, 0);
            // Updates go on after the arrival, so a second callback would be counted.
            for (int frame = 0; frame < 300; ++frame) coin->update(kFrame);
            ASSERT_EQ(arrivals, 1) << "from " << distance;
            ASSERT_EQ(coin->getParent(), nullptr);
        }
    }
}

TEST(CoinStream, AFlightThatOverlapsTheLastEndsOnceWithIt) {
    TestEngine engine;
    int ends = 0;
    CoinStream stream(engine.scene(), [&] { ++ends; });
    for (int flight = 0; flight < 2; ++flight) {
        // The second flight starts once the first has launched its last coin, while coins may
        // still be in the air.
        stream.launch({100, 100}, 10, 0.5f);
        while (stream.isLaunching()) stream.update(kFrame);
    }
    while (ends == 0) stream.update(kFrame);
    // The wait stops at the first end. An empty scene then means that the end did not come between
    // the flights, and one play of each sound means that they were joined.
    EXPECT_THAT(engine.scene().getChildren(), testing::IsEmpty());
    EXPECT_EQ(engine.audio->timesPlayed("fx_diamond_loop.wav"), 1);
    EXPECT_EQ(engine.audio->timesPlayed("fx_diamond.wav"), 1);
}

}  // namespace
}  // namespace marevane::test
