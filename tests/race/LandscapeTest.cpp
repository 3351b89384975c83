/*
 * Checks the world around the rover: which terrain is rolled, how its segments join and when they
 * are dropped, where diamonds lie, and how colours, sky, planets and meteorites follow the race.
 * The first two tests call the rules and the diamond layouts directly. The others run a race on a
 * rig, move it between screen states and read the result from the node tree, so they depend on
 * node names and on the order of children.
 */
#include <set>

#include <gmock/gmock.h>

#include "race/background/BGTerrain.h"
#include "race/background/Meteorites.h"
#include "race/background/Planets.h"
#include "race/terrain/ClippingSets.h"
#include "race/terrain/DiamondFactory.h"
#include "race/terrain/Ground.h"
#include "race/terrain/GroundProbe.h"
#include "support/RaceRig.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;

// A roll runs from 1 to 100 and is looked up in one row of shares. Level 99 must get a usable row
// as well, and zone 6 is easy even at the highest roll.
TEST(Difficulty, RollsFallIntoTheRowOfTheZoneOrLevel) {
    using enum Difficulty;
    const struct {
        DifficultyMix mix;
        int roll;
        Difficulty expected;
    } cases[] = {{mixForZone(1), 95, Easy},   {mixForZone(1), 100, Medium}, {mixForZone(5), 11, Medium},
                 {mixForZone(5), 36, Hard},   {mixForZone(6), 100, Easy},   {mixForLevel(3), 100, Medium},
                 {mixForLevel(10), 51, Hard}, {mixForLevel(99), 50, Medium}};
    for (const auto& [mix, roll, expected] : cases) EXPECT_EQ(mix.pick(roll), expected) << roll;
}

TEST(DiamondFactory, LaysOutItsFormations) {
    TestEngine engine;
    const auto [w, h] = Sprite::create(kDiamondPicture)->getContentSize();
    const auto rect = DiamondFactory::createRect(3, 2);
    ASSERT_EQ(rect.size(), 6U);
    // Rows are filled one after the other: in a grid 3 wide, index 4 is column 1 of row 1. Its x
    // is 1 picture width and its y is 1.5 heights, since rows are offset by half a height.
    EXPECT_EQ(rect[4]->getPosition(), (Vec2{w, 1.5f * h}));
    EXPECT_NEAR(DiamondFactory::createCirc(2).at(5)->getPositionX(), -2 * w, 0.01);
    EXPECT_EQ(DiamondFactory::createS().at(9)->getPosition(), (Vec2{9 * w, -h / 2}));
    const auto rhombus = DiamondFactory::createRomb();
    ASSERT_EQ(rhombus.size(), 16U);
    EXPECT_EQ(rhombus[1]->getPosition(), (Vec2{-w, -2 * h}));
    EXPECT_EQ(rhombus[6]->getPosition(), (Vec2{-3 * w, 0}));
}

class Landscape : public testing::Test, public RaceRig {
protected:
    // Returns the first child that matches the type, derived types included, so the sky must come
    // before any other sprite for the helper below to find it. Throws when there is none, because
    // a reference cannot be empty.
    template <class Layer>
    Layer& layer() const {
        for (const auto& child : scene().getChildByName("BACKGROUND")->getChildren()) {
            if (auto* found = dynamic_cast<Layer*>(child.get())) return *found;
        }
        throw std::logic_error("no such layer");
    }

    Color groundColor() const { return race.ground->drawing().colors()[0]; }
    Color skylineColor() const { return layer<BGTerrain>().drawing().colors()[0]; }
    std::string sky() const { return layer<Sprite>().getPictureName(); }

    bool hasDiamonds() const {
        return std::ranges::any_of(race.ground->getChildren(),
                                   [](const auto& segment) { return segment->getChildByName("DIAMOND"); });
    }
};

TEST_F(Landscape, ARaceStartsOnTwoLevelSegmentsAndEverySegmentJoinsTheLast) {
    // Lets the ground scroll before the launch, so the race has to lay a fresh start instead of
    // finding the first one untouched.
    run(30);
    launch();
    Ground& ground = *race.ground;
    ASSERT_EQ(ground.getChildren().size(), 3U);
    EXPECT_EQ(ground.getChildren()[2]->getName(), "GROUND EASY 10");
    EXPECT_NEAR(surfaceAt(1).value().y, 180, 0.01);

    for (int roll = 1; roll <= 100; roll += 3) {
        // The join must be taken before the segment is added, because adding one moves the end.
        // The surface is then probed half a point to each side of it.
        const Vec2 join = ground.convertToWorldSpace({ground.endX, ground.endY});
        ground.addGround(roll, false);
        for (const float side : {-0.5f, 0.5f}) EXPECT_NEAR(surfaceAt(join.x + side).value().y, join.y, 1);
    }
}

TEST_F(Landscape, OnlyASinglePlayerRaceHasDiamonds) {
    run(30);
    EXPECT_FALSE(hasDiamonds());
    launchAgainst(userWith("rival", plainRover().toJson()));
    run(15);
    EXPECT_FALSE(hasDiamonds());
    race.raceMode = RaceMode::SinglePlayer;
    launch();
    run(15);
    EXPECT_TRUE(hasDiamonds());
}

TEST_F(Landscape, TerrainStaysUnderAStragglerAndGoesOnceNobodyNeedsIt) {
    launch(badRover());
    race.completed(false, false);
    race.follow(nullptr, false);
    // A weak reference, so that the test does not itself keep the segment alive; it turns false
    // once the node is gone.
    const Weak<Node> first = race.ground->getChildren()[1];
    // Pushes the first segments far off the screen while the rover is still standing on them.
    race.translate({-8000, 0});
    run(1);
    EXPECT_TRUE(first);
    race.state = ScreenState::Menu;
    run(30);
    EXPECT_FALSE(first);
}

TEST_F(Landscape, GroundAndSkyFollowTheZoneThroughATutorialAndGoBackInTheMenu) {
    const Color firstGround = groundColor();
    // The settings are the lengths of the zones, so the second one starts at 20 metres and the
    // third at 40.
    for (const char* check : {"check1", "check2"}) stats.setGlobalField(check, 20);
    stats.setGlobalField("check3", 5000);
    save.setTutorialCheckpoint(true);
    levelTrack();
    launch();
    raceOut();
    EXPECT_EQ(host.calls.back(), "checkpoint tutorial");
    // The tutorial at the first checkpoint took the race out of its racing state, so it is put
    // back to go on to the next one.
    race.state = ScreenState::Racing;
    raceOut(4);

    const auto expectThirdZone = [this] {
        EXPECT_EQ(groundColor(), (Color{30, 128, 148}));
        EXPECT_EQ(skylineColor(), (Color{97, 49, 20}));
        EXPECT_EQ(sky(), "bg_gradient_3.png");
    };
    expectThirdZone();
    EXPECT_EQ(audio->timesPlayed("fx_check.mp3"), 2);
    // Metres count by zone: 20 once, 20 twice and the rest three times, which makes 20 + 40 + 3 *
    // (d - 40), or 3 * d - 60. A run of 50 metres scores 90.
    EXPECT_EQ(race.getScore(), 3 * race.getDist(Type::PLAYER) - 60);

    race.state = ScreenState::Tutorial;
    run(1);
    race.state = ScreenState::Racing;
    run(60);
    expectThirdZone();
    std::set<std::string> planets;
    for (const auto& planet : layer<Planets>().getChildren()) planets.insert(planet->getName());
    EXPECT_THAT(planets, ElementsAre("PLANET_7", "PLANET_8", "PLANET_9"));

    // The results keep the look of the zone reached; only the menu goes back to the first.
    race.state = ScreenState::GameOver;
    run(1);
    expectThirdZone();
    race.state = ScreenState::Menu;
    run(1);
    EXPECT_EQ(groundColor(), firstGround);
    EXPECT_EQ(sky(), "bg_gradient_1.png");
}

TEST_F(Landscape, AMeteoriteIsSilentBehindTheLeaderboardsAndFreezesUnderAPopup) {
    // This refers to the live list of children, so the waits below see meteorites come and go.
    const auto& flying = layer<Meteorites>().getChildren();
    race.state = ScreenState::Leaderboard;
    ASSERT_TRUE(runUntil([&] { return !flying.empty(); }, 61));
    run(0.5f);
    race.state = ScreenState::QuitConfirmation;
    const Vec2 place = flying[0]->getPosition();
    run(10);
    // The checked access fails the test if the meteorite has gone, where a plain index would read
    // past the end.
    EXPECT_EQ(flying.at(0)->getPosition(), place);
    race.state = ScreenState::Menu;
    EXPECT_TRUE(runUntil([&] { return flying.empty(); }, 4));
    EXPECT_EQ(audio->timesPlayed("fx_meteorite.mp3"), 0);
}

}  // namespace
}  // namespace marevane::test
