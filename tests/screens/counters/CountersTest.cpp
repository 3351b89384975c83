/*
 * Puts the coin, cup and level counters on a bare scene, changes the save and checks how the shown
 * figures catch up with it. The save and the shown progress are separate shared objects: a test
 * writes the first, notifies or updates the counter, and then lets frames or arriving diamonds
 * move the second. The last test plays a race through to its results instead, to see the level bar
 * stop for the level panel and go on after it.
 */
#include <gtest/gtest.h>

#include "engine/core/NotificationCenter.h"
#include "framework/data/StatsManager.h"
#include "framework/platform/GameEvents.h"
#include "screens/counters/CoinUI.h"
#include "screens/counters/CupsUI.h"
#include "screens/counters/LevelUI.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;

int stepOf(int level) {
    return StatsManager::getInstance().getLocalField<int>(level, "step");
}

/// The counters on an empty scene.
class Counters : public testing::Test {
protected:
    template <class Counter>
    Ref<Counter> show(Ref<Counter> counter) {
        counter->setPosition(visibleCenter());
        return engine.scene().add(counter);
    }

    // The members are set up in this order, and the device is installed on the engine's Java side,
    // so the engine has to come first.
    TestEngine engine;
    std::shared_ptr<FakeDevice> device = FakeDevice::install(*engine.java);
    GameSaveData& save = GameSaveData::getInstance();
    ShownProgress& shown = ShownProgress::getInstance();
};

TEST_F(Counters, EveryFlightOfDiamondsEndsOnTheSavedCoins) {
    // The third figure is the number of arrivals that completes the gain. For 500 coins it is 50,
    // so 10 a diamond; for 2500 it is 79, which fits a share of 32, as 78 of them make only 2496.
    const struct {
        int gain;
        ScreenState state;
        int diamonds;
    } flights[] = {{24, ScreenState::GameOver, 24}, {100, ScreenState::GameOver, 25},
                   {25, ScreenState::Bank, 25},     {500, ScreenState::Bank, 50},
                   {2500, ScreenState::Bank, 79},   {6500, ScreenState::Bank, 119},
                   {6501, ScreenState::Bank, 1}};
    const auto counter = show(CoinUI::create(nullptr, true, CoinUI::CoinType::GameIcon));
    for (const auto& [gain, state, diamonds] : flights) {
        GameManager::getInstance().state = state;
        save.addCoins(gain);
        counter->update(nullptr);
        for (int i = 0; i < diamonds; ++i) {
            // Checked before each arrival, so the total may not be reached early; after the last
            // one it must be exact.
            ASSERT_LT(shown.coins, save.getCoins()) << gain;
            NotificationCenter::getInstance().post(GameEvents::kCoinArrived);
        }
        EXPECT_TRUE(showsText(std::to_string(save.getCoins()))) << gain;
    }
}

TEST_F(Counters, SpentCoinsCountDownOneAFrame) {
    save.setCoins(30);
    show(CoinUI::create(nullptr, true, CoinUI::CoinType::GameIcon));
    save.addCoins(-10);
    // The counter learns of the spending through this notice. It then loses one a frame, so four
    // frames take 30 to 26, and the longer run must stop at 20.
    NotificationCenter::getInstance().post(GameEvents::kUpdateCoins);
    engine.run(4 * kFrame);
    EXPECT_TRUE(showsText("26"));
    engine.run(1);
    EXPECT_TRUE(showsText("20"));
}

TEST_F(Counters, CupsCountEitherWayAndThenFallSilent) {
    save.setCups(10);
    const auto counter = show(CupsUI::create(nullptr, true));
    std::vector<int> counted;
    for (const int target : {15, 11}) {
        save.setCups(target);
        counter->update();
        for (int frame = 0; frame < 4; ++frame) {
            engine.step();
            counted.push_back(shown.cups);
        }
        // Four frames are enough to reach either target, after which the counting sound may no
        // longer loop.
        EXPECT_TRUE(engine.audio->loops.empty());
    }
    // The gap of 5 is climbed as 1, 2 and 2, the gap of 4 descended as 2 and 2. The repeated
    // figures show that the count rests on its target.
    EXPECT_EQ(counted, (std::vector{11, 13, 15, 15, 13, 11, 11, 11}));
}

TEST_F(Counters, TheLevelBarFillsAcrossLevelsToTheSavedProgress) {
    const struct {
        int level;
        int gain;
        // What the bar has to count, which is less than the gain near the top: from level 9 only
        // the step to level 10 counts and the other 500 points drop out, and at level 10 nothing
        // counts.
        int counted;
    } fills[] = {
        {2, 50, 50},
        {2, stepOf(2), stepOf(2)},
        {2, stepOf(2) + stepOf(3) + 7, stepOf(2) + stepOf(3) + 7},
        {9, stepOf(9) + 500, stepOf(9)},
        {10, 500, 0},
    };
    for (const auto& [level, gain, counted] : fills) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", " << gain << " points");
        save.setLevel(level);
        save.setScore(level == 10 ? CustomSaveData::kScoreAtLastLevel : 0);
        // The bar is made before the points are added, so that it starts from the old progress and
        // has something to count.
        const auto bar = show(LevelUI::create(nullptr, true, LevelUI::Size::Big));
        save.addScore(gain);
        EXPECT_EQ(bar->update(), counted);
        engine.run(countUpSeconds(counted) + 0.1f);
        EXPECT_TRUE(showsText("Lv " + std::to_string(save.getLevel())));
        EXPECT_EQ(shown.score, save.getScore());
        // Removed so that the next round's search for "Lv" cannot match this bar.
        bar->removeFromParent();
    }
}

TEST(LevelBar, TheFirstLevelUpOpensTheLevelStatsAndWaitsForThem) {
    GameOptions options;
    options.beforeLaunch = [](TestEngine&) {
        makeVeteran();
        // One point short of the first level's step, so a single point from the race brings the
        // level up.
        GameDriver::save().setScore(stepOf(1) - 1);
    };
    GameDriver game(options);
    ASSERT_TRUE(game.startRace());
    ASSERT_TRUE(game.driveToResults());
    ASSERT_TRUE(game.waitFor(ScreenState::LevelStats));
    game.run(6);
    // While the level panel is open the bar must wait, so even after six seconds the shown score
    // trails the saved one.
    EXPECT_LT(ShownProgress::getInstance().score, game.save().getScore());
    game.pressBack();
    game.run(6);
    EXPECT_EQ(game.state(), ScreenState::GameOver);
    EXPECT_EQ(ShownProgress::getInstance().score, game.save().getScore());
}

}  // namespace
}  // namespace marevane::test
