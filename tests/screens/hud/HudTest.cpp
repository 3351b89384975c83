/*
 * Runs races with the HUD open and checks its boost buttons, the progress bar with its zone
 * circles and the bar for the top of the day. The fixture owns a driver with a veteran's save.
 * Tests first change the save or the global fields they need, then call start or reachZoneTwo, and
 * let time pass in exact steps to look just before and just after a change.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/graphics/ClippingNode.h"
#include "framework/data/StatsManager.h"
#include "framework/services/Utils.h"
#include "race/vehicle/Player.h"
#include "screens/counters/ShownProgress.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/TopTodayUI.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;

constexpr const char* kSpeed = "icon_boost_1.png";
constexpr const char* kJump = "icon_boost_2.png";

/// Offline, with the HUD at rest.
class Hud : public testing::Test {
protected:
    // The driver is a member and thus already built when this body runs, so the save is filled in
    // a game that has been launched.
    Hud() { makeVeteran(); }

    // The extra 1.1 seconds let the HUD come to rest, since the tests read positions from it.
    void start() {
        ASSERT_TRUE(game.startRace());
        game.run(1.1f);
    }

    /// With the first checkpoint still on the level start, so that the rover soon crosses it.
    void reachZoneTwo() {
        StatsManager::getInstance().setGlobalField("check1", 80);
        StatsManager::getInstance().setGlobalField("check2", 1600);
        start();
        // Noted before the bar scrolls, as the place that the circle of the current zone should
        // take later.
        leftCircle = middleOf(*findLabel("x1"));
        ASSERT_TRUE(game.runUntil([&] { return game.race().getCheck() == 2; }));
        game.run(1);
    }

    // Valid only while a HUD is open; the reference ends with it.
    Node& progressBar() const { return *game.flow().hud->getChildByName("PROGRESS_BAR"); }

    // Stamps the entry with the present time so that it belongs to the current day. The rover is
    // passed on unchecked, which lets a test store a broken one.
    static void setTopOfDay(const Json::Value& rover, int metres) {
        Json::Value top;
        top["top_rover_today"] = rover;
        top["day_score"] = metres;
        top["day_score_timestamp"] = Utils::getTimeStamp();
        GameDriver::save().setTopToday(top);
    }

    GameDriver game;
    Vec2 leftCircle;
};

// Looks at the ancestors only: a clipping node does not count as clipped by itself.
bool isClipped(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const ClippingNode*>(above)) return true;
    }
    return false;
}

std::vector<Node*> circlesOnScreen(std::string_view picture) {
    return nodesOnScreen([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite && sprite->getPictureName() == picture;
    });
}

// Looks at the buttons 0.9 and 1.1 seconds after the shot, on both sides of the one-second lock
// that the boosts share.
TEST_F(Hud, FiringLocksAllBoostsForASecondAndTheFiredOneForItsCooldown) {
    start();
    ASSERT_TRUE(game.tapButton(kJump));
    EXPECT_TRUE(game.race().player->active[Active::JUMP]);
    game.run(0.9f);
    EXPECT_FALSE(findLiveButton(kSpeed));
    game.run(0.2f);
    EXPECT_TRUE(findLiveButton(kSpeed));
    EXPECT_FALSE(findLiveButton(kJump));

    // 1.1 seconds have passed already, so this ends 0.1 seconds after the cooldown.
    game.run(cooldownOf(Active::JUMP, 1) - 1);
    EXPECT_TRUE(findLiveButton(kJump));
    EXPECT_FALSE(findLiveButton("icon_diamond.png"));
}

TEST_F(Hud, APriceTagReloadsOnlyASpentBoostAndOnlyForItsFullPrice) {
    const int price = StatsManager::getInstance().getGlobalField<int>("coin_jump");
    // Enough for one reload, after which the player is a single coin short of the next.
    game.save().setCoins(2 * price - 1);
    start();
    const Vec2 jump = middleOf(*findLiveButton(kJump));
    const Vec2 speed = middleOf(*findLiveButton(kSpeed));
    game.tap(jump);
    game.run(1.5f);

    game.tap(jump);
    EXPECT_EQ(game.save().getCoins(), price - 1);
    // The cooldown is nearly full again, so the paid tap has also fired the boost.
    EXPECT_GT(game.race().player->cooldown[Active::JUMP], cooldownOf(Active::JUMP, 1) - 0.1f);
    game.run(1.5f);
    // The shown number follows the saved one with a delay, hence the wait before it is read.
    EXPECT_EQ(ShownProgress::getInstance().coins, price - 1);

    game.tap(jump);
    EXPECT_EQ(game.save().getCoins(), price - 1);
    game.save().setCoins(1000);
    // The first tap fires the boost. The second comes while it is at work and must not buy a
    // reload, although there are coins enough.
    game.tap(speed);
    game.tap(speed);
    EXPECT_EQ(game.save().getCoins(), 1000) << "the boost is still at work";
    // One refusal for the missing coin and one for the boost at work.
    EXPECT_EQ(game.audio->timesPlayed("fx_no_diamond.wav"), 2);
}

TEST_F(Hud, TheProgressBarScrollsWithTheZoneAndSumsTheRaceUp) {
    reachZoneTwo();
    // The bar has scrolled by one zone, so the second circle stands where the first one was.
    EXPECT_NEAR(middleOf(*findLabel("x2")).x, leftCircle.x, 0.01f);
    EXPECT_EQ(findLabel("x2")->getColor(), (Color{19, 65, 73}));
    EXPECT_EQ(findLabel("x3")->getColor(), kWhite);

    ASSERT_TRUE(game.driveToResults());
    // Relies on the pointer being the last child of the bar.
    const Node& pointer = *progressBar().getChildren().back();
    const Vec2 summed = middleOf(pointer);
    const int zone = game.race().getCheck();
    EXPECT_GT(summed.x, middleOf(*findLabel("x" + std::to_string(zone))).x);
    EXPECT_LT(summed.x, middleOf(*findLabel("x" + std::to_string(zone + 1))).x);
    // The five circles lie evenly around the middle at x 640, so the outer two add up to 1280.
    EXPECT_NEAR(middleOf(*findLabel("x1")).x + middleOf(*findLabel("x5")).x, 1280, 0.01f);
    // The summary rests at 1.35 times the middle height, here 486.
    EXPECT_NEAR(middleOf(*findLabel("x1")).y, 1.35f * 360, 0.01f);
    game.run(3);
    EXPECT_EQ(middleOf(pointer), summed);
}

TEST_F(Hud, TheProgressLineRunsToBothEdgesAndOnlyCirclesFilledInTheRaceAreClipped) {
    reachZoneTwo();
    const auto filled = circlesOnScreen("circle_full.png");
    const auto empty = circlesOnScreen("circle_empty.png");
    ASSERT_EQ(filled.size(), 1u);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(isClipped(*filled[0]));
    EXPECT_FALSE(isClipped(*empty[0]));

    std::vector<std::pair<float, float>> lines;  // Scene x of both ends.
    for (const auto& child : progressBar().getChildren()) {
        const auto* bar = dynamic_cast<const Sprite*>(child.get());
        // Keeps the visible parts of the line outside any clipping node; the clipped ones belong
        // to the filling of circles.
        if (!bar || bar->getPictureName() != "1px.png" || !bar->isVisible() || isClipped(*bar)) continue;
        lines.emplace_back(bar->convertToWorldSpace({0, 0}).x,
                           bar->convertToWorldSpace({bar->getWidth(), 0}).x);
    }
    // One line has to span each edge, since a gap there would show at the side of the screen.
    for (const float edge : {0.0f, visibleSize().width}) {
        EXPECT_TRUE(
            std::ranges::any_of(lines, [&](auto line) { return line.first <= edge && edge <= line.second; }))
            << "no line reaches x = " << edge;
    }
}

TEST_F(Hud, AZoneCrossedJustBeforeTheEndStillFills) {
    StatsManager::getInstance().setGlobalField("check1", 80);
    start();
    ASSERT_TRUE(game.runUntil([&] { return game.race().getCheck() == 2; }));
    // Set by hand, because the first end of a race would otherwise bring the offer to continue.
    game.race().continueOffered = true;  // Declined already: this end opens the results.
    game.race().completed(false, true);
    ASSERT_EQ(game.state(), ScreenState::GameOver);

    // The filling of the second circle was still under way when the race ended and has to finish
    // on the results.
    game.run(3);
    EXPECT_EQ(findLabel("x2")->getColor(), (Color{19, 65, 73}));
    EXPECT_EQ(circlesOnScreen("circle_full.png").size(), 2u);
}

TEST_F(Hud, AnOfferClosedAtOnceLeavesTheSummaryInItsPlace) {
    start();
    ASSERT_TRUE(game.runUntil([&] { return game.state() == ScreenState::ContinueOffer; }, 900));
    // Closes the offer in the moment it opens, before anything it set in motion has come to an
    // end.
    game.pressBack();
    ASSERT_EQ(game.state(), ScreenState::GameOver);
    game.run(3);
    EXPECT_NEAR(progressBar().getPositionY(), 1.35f * visibleCenter().y, 0.01f);
}

// Passing the leader's 20 m takes the entry away at once, and the player's own follows about two
// seconds later.
TEST_F(Hud, TheTopOfTheDayGivesWayToThePlayerWhoPassesIt) {
    setTopOfDay(Oval{}.record("Leader").toJson(), 20);
    start();
    EXPECT_TRUE(showsText("Leader") && showsText("20 m"));
    ASSERT_TRUE(game.runUntil([&] { return game.race().getDist(Type::PLAYER) > 25; }));
    EXPECT_FALSE(showsText("Leader"));
    game.run(2.1f);
    EXPECT_TRUE(showsText("Rover 1"));
    EXPECT_TRUE(showsText(std::to_string(game.race().getDist(Type::PLAYER)) + " m"));
}

TEST_F(Hud, TheTopOfTheDayIsRefreshedAfterFiveMinutesOfRacing) {
    setTopOfDay(Oval{}.record("Leader").toJson(), 4000);
    start();
    const auto bars = nodesOnScreen([](Node& node) { return dynamic_cast<TopTodayUI*>(&node); });
    ASSERT_EQ(bars.size(), 1u);
    setTopOfDay(Oval{}.record("Newcomer").toJson(), 5000);

    // Time is handed to the bar directly instead of racing for five minutes. At 290 seconds the
    // sync must be ignored; the 10 that follow complete the 300.
    bars[0]->update(290);
    NotificationCenter::getInstance().post("topTodaySync");
    EXPECT_TRUE(showsText("Leader"));
    bars[0]->update(10);
    NotificationCenter::getInstance().post("topTodaySync");
    EXPECT_TRUE(showsText("Newcomer") && showsText("5000 m"));
    EXPECT_EQ(game.race().dayScore, 5000);
}

TEST_F(Hud, ATopOfTheDayWithoutAValidRoverShowsAsNone) {
    Json::Value rover = Oval{}.record("Broken").toJson();
    // Far outside any usable range, which makes the whole entry invalid: its score must not show
    // either.
    rover["nPosBody"] = 2'000'000'000;
    setTopOfDay(rover, 4321);
    start();
    EXPECT_TRUE(showsText("TOP TODAY"));
    EXPECT_FALSE(showsText("Broken") || showsText("4321 m"));
}

}  // namespace
}  // namespace marevane::test
