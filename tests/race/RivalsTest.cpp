/*
 * Drives whole races in a simulated rig to check the other rovers in them: bots taken from a
 * cached user list and the single opponent of a multiplayer race. The fixture is both a gtest case
 * and a RaceRig, so each test gets a fresh game with a level track, then edits saved data or
 * tuning values, launches and lets simulated time pass. Edits must come before the launch or step
 * that reads them. Results are read from the race's state, the save and the log of calls made to
 * the host. The last test needs no race and steps a WarningBlink by itself.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/physics/PhysicsWorld.h"
#include "race/terrain/Ground.h"
#include "race/vehicle/Markers.h"
#include "support/RaceRig.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;

// Takes the record by value, so the caller's rover keeps its wheels.
Json::Value withoutWheels(RoverRecord rover) {
    rover.gears.clear();
    return rover.toJson();
}

/// Valid as a record, but far more than a finger draws.
Json::Value hugeRover() {
    RoverRecord rover = plainRover();
    // Only the drawing is enlarged. The body and the wheels stay those of the plain rover, so the
    // number of points is the one thing that can get it refused.
    rover.draw.resize(RoverRecord::kMaxPoints);
    return rover.toJson();
}

/// Nearly the longest outline that the editor has room for: 24 teeth as tall as its drawing area.
Json::Value combRover() {
    constexpr int kTeeth = 24;
    constexpr int kCornersPerFlank = 7;
    RoverRecord rover = plainRover();
    rover.draw = {{1100, 150}, {160, 150}};
    // Even flanks climb through rows 0 to 6 and odd ones come back down, which keeps the outline
    // one continuous line. It runs from (160, 200) to (1100, 200), above the first of the two base
    // points. With those two it has 2 + 48 * 7 = 338 points.
    for (int flank = 0; flank < 2 * kTeeth; ++flank) {
        for (int corner = 0; corner < kCornersPerFlank; ++corner) {
            const int row = flank % 2 == 0 ? corner : kCornersPerFlank - 1 - corner;
            // Odd rows stand 10 to the right, so each flank is itself a zigzag. Neighbouring
            // flanks are shifted alike and keep 20 between them on every row, so they never cross.
            rover.draw.push_back({160.0f + 20 * flank + 10 * (row % 2), 200.0f + 55 * row});
        }
    }
    rover.body = rover.draw;
    return rover.toJson();
}

// The members read the rig, which as a base class is constructed before them. The track is
// levelled last, in the constructor's body.
class Rivals : public testing::Test, public RaceRig {
protected:
    Rivals() { levelTrack(); }

    // Running out of the limit of 60 fails the test but still returns the time that passed,
    // because the expectation is not a fatal one.
    float secondsUntil(const std::function<bool()>& condition) {
        const double start = clock->now();
        EXPECT_TRUE(runUntil(condition, 60));
        return static_cast<float>(clock->now() - start);
    }
    // Asks the race's own handle. A test that has locked the bot keeps the object alive, so false
    // then means that the race has let go of it.
    bool botDrives() const { return static_cast<bool>(race.bot); }
    int gap() const { return std::abs(race.getDiffPos(Type::PLAYER)); }

    const Json::Value plain = plainRover().toJson();
    // Read before a test body can overwrite mp_dist, so it keeps the tuned lead.
    const int winningLead = stats.getGlobalField<int>("mp_dist");
};

// Every entry but the last has one thing wrong: the user's own ID, a flag that is not text,
// garbled JSON, a string for a rover, no wheels, too many points, or no object at all. An unknown
// country alone does not disqualify, it only leaves the flag without a picture. The stored level 9
// is not used, as a bot races at level 1.
TEST_F(Rivals, OnlyOtherUsersWithASoundRoverBecomeBots) {
    Json::Value users;
    users.append(userWith(save.getUserLoginID(), plain));
    // append returns the element inside the array, so the assignment replaces the field in the
    // stored entry.
    users.append(userWith("flag is no text", plain))["custom_field2"] = true;
    users.append(userWith("garbled", plain))["custom"] = "{\"Tarvels\": [";
    users.append(userWith("no record", "rover"));
    users.append(userWith("no wheels", withoutWheels(plainRover())));
    users.append(userWith("huge", hugeRover()));
    users.append(17);
    users.append(userWith("sound", plain, 0, 9))["country"] = "nowhere";
    save.setCustomLevel(users);

    // The second launch shows that the bots are not added once more to those of the first.
    for (int round = 0; round < 2; ++round) launch();
    ASSERT_EQ(race.bots().size(), 1U);
    EXPECT_EQ(race.bots()[0]->level, 1);
    EXPECT_EQ(race.bots()[0]->markers().flag->getPictureName(), "");
    EXPECT_EQ(user().markers().flag->getPictureName(), "IT.png");
}

// Loading must leave the number of physics bodies alone, since bots enter the world only when they
// are dropped. The first drop is due 7.5 seconds after the launch, and the next one 2.5 seconds
// after the bot is parked.
TEST_F(Rivals, BotsAreDroppedInTurnAndParkedOnesStayOutOfTheWorld) {
    stats.setGlobalField("bg_speed", 0);
    cacheBots({plain}, 20);
    const std::size_t bodies = scene().getPhysicsWorld().getBodyCount();
    race.loadBots();
    EXPECT_EQ(scene().getPhysicsWorld().getBodyCount(), bodies);

    launch();
    EXPECT_NEAR(secondsUntil([this] { return botDrives(); }), 7.5, 0.05);
    run(4);
    // The locked pointer keeps the bot alive, so that it can still be inspected once the race has
    // parked it.
    const auto bot = race.bot.lock();
    EXPECT_GT(race.getDist(Type::BOT), 30);
    EXPECT_NEAR(heightOf(*bot), 25, 10);

    // Far behind it tries its speed boost, and is parked when that is spent.
    bot->shift({-2200, 0});
    step();
    EXPECT_TRUE(bot->isRunningBoost(Active::SPEED));
    step();
    EXPECT_FALSE(botDrives() || bot->isVisible() || bot->active[Active::SPEED]);
    EXPECT_NEAR(secondsUntil([this] { return botDrives(); }), 2.5, 0.05);
    // One spawn sound for each of the two drops. The bot's speed boost must stay silent, hence no
    // jet sound.
    EXPECT_EQ(audio->timesPlayed("fx_spawn.mp3"), 2);
    EXPECT_EQ(audio->timesPlayed("fx_jet_start.wav"), 0);
}

// Each obstacle is lifted before the next is set up, so every refusal has a single cause. The drop
// at the end proves that nothing else stood in the way.
TEST_F(Rivals, NoBotIsDroppedWithoutTheUserListOrTerrainOrBehindTheLeaderboards) {
    cacheBots({plain}, 1);
    race.loadBots();
    const auto drops = [this] {
        race.addBot();
        return botDrives();
    };
    save.setUsersLevel({});
    EXPECT_FALSE(drops());
    // An empty list is enough: what prevents the drop above is the null value, not the lack of
    // entries.
    save.setUsersLevel(Json::arrayValue);
    host.layerY = 720;
    EXPECT_FALSE(drops());
    host.layerY = 0;
    race.translate({5000, 0});
    EXPECT_FALSE(drops());
    race.translate({-5000, 0});
    EXPECT_TRUE(drops());
}

// The second addBot comes while the first bot's no-clip has just begun. If that state outlived the
// parking, the bot would sink through the track instead of resting at about 25 above it.
TEST_F(Rivals, ABotParkedInsideItsTunnelComesBackSolid) {
    cacheBots({plain}, 1);
    launch();
    race.addBot();
    run(2);
    race.bot->no_clip();
    race.addBot();
    run(3);
    EXPECT_FALSE(race.bot->isInNoClip());
    EXPECT_NEAR(heightOf(*race.bot), 25, 10);
}

// With both probabilities at 100 the opponent's choice no longer depends on chance. The user
// passes the same markers and must not react to them.
TEST_F(Rivals, TheOpponentUsesTriggerMarkersAndTheUserDoesNot) {
    stats.setGlobalField("noclip_prob", 100);
    stats.setGlobalField("jump_prob", 100);
    for (const auto& [number, boost] : {std::pair{3, Active::NOCLIP}, {1, Active::JUMP}}) {
        launchAgainst(userWith("rival", plain));
        // Segments are named from 1 but indexed from 0, so hard segment 3 is added as index 2.
        race.ground->addSegment(Difficulty::Hard, number - 1);
        // endX counts from the start of the track, so the race's origin has to be added before it
        // is compared with a rover's position.
        const float endX = race.raceOrigin + race.ground->endX;
        ASSERT_TRUE(runUntil([&] { return race.enemy->getPositionX() > endX - 200; })) << number;
        EXPECT_TRUE(race.enemy->active[boost]);
        EXPECT_FALSE(user().active[boost]);
    }
}

// The two designs differ on purpose: the markers' place must not depend on the shape or the wheels
// below them.
TEST_F(Rivals, AtTheStartBothMarkersStandOverTheOneStartingPoint) {
    levelTrack();
    launchAgainst(userWith("rival", plain), badRover());
    step();
    const Markers& rival = race.enemy->markers();
    EXPECT_EQ(rival.pointer->getPosition(), user().markers().pointer->getPosition());
    EXPECT_EQ(rival.nameLabel->getScale(), 1);
    EXPECT_EQ(rival.flag->getScale(), user().markers().flag->getScale());
}

TEST_F(Rivals, AnUnsoundOpponentIsRefusedAndASoundOneIsHeldToTheLevels) {
    Json::Value badWheel = plain;
    badWheel["gears"][0]["size"] = 0;
    for (const Json::Value& entry :
         {Json::Value(), userWith("a", {}), userWith("b", badWheel), userWith("c", hugeRover())}) {
        save.setCustomPoints(entry);
        EXPECT_FALSE(race.hasOpponent());
    }
    // Stored levels are held to 1 to 10: 0 and -4 race as 1, 7 stays, and INT_MAX becomes 10.
    for (const auto& [stored, raced] : {std::pair{0, 1}, {-4, 1}, {7, 7}, {INT_MAX, 10}}) {
        launchAgainst(userWith("d", plain, 0, stored));
        EXPECT_TRUE(race.hasOpponent());
        EXPECT_EQ(race.enemy->level, raced);
    }

    // A long outline of 338 points still has to pass, unlike one of kMaxPoints.
    save.setCustomPoints(userWith("e", combRover()));
    EXPECT_TRUE(race.hasOpponent());

    // The cache may be replaced during the launch's animation.
    race.setUpGame();
    save.setCustomPoints({});
    race.startGame(*host.rover);
    EXPECT_TRUE(race.enemy);
}

// The race ends at the first whole unit beyond the lead, hence winningLead + 1 in both directions.
// Beating a rival with 60 cups brings 18, from 100 to 118, and losing to one costs 42, down to 76.
// The host's calls add up over both races.
TEST_F(Rivals, ALeadDecidesTheRaceEitherWay) {
    save.setCups(100);
    launchAgainst(userWith("slow", withoutWheels(plainRover()), 60));
    raceOut();
    EXPECT_EQ(gap(), winningLead + 1);
    EXPECT_EQ(save.getCups(), 118);

    launchAgainst(userWith("fast", plain, 60, 10));
    raceOut();
    EXPECT_EQ(gap(), winningLead + 1);
    EXPECT_EQ(save.getCups(), 76);
    EXPECT_THAT(host.calls, ElementsAre("won", "load advert", "lost"));
}

TEST_F(Rivals, BeingStuckBehindLosesTheRaceForEitherSide) {
    const int limit = stats.getGlobalField<int>("max_time");
    // Puts the winning lead out of reach, so that only the time spent stuck can decide.
    stats.setGlobalField("mp_dist", 10000);
    launchAgainst(userWith("rival", plain), badRover());
    raceOut();
    EXPECT_EQ(host.calls.back(), "lost");
    EXPECT_GE(race.getTime(Type::PLAYER), limit);

    // The opponent tries each of its boosts first.
    launchAgainst(userWith("stranded", withoutWheels(plainRover())));
    raceOut();
    EXPECT_EQ(host.calls.back(), "won");
    EXPECT_GE(race.getTime(Type::ENEMY), limit);
    EXPECT_TRUE(race.enemy->active[Active::FLY]);
}

// Neither design gets far, but the opponent has no wheels and trails. Its time stuck must grow
// past 1 while that of the leading user stays below.
TEST_F(Rivals, TheSideThatIsAheadIsNeverStuck) {
    launchAgainst(userWith("stranded", withoutWheels(plainRover())), badRover());
    run(3.5f);
    EXPECT_GT(race.getTime(Type::ENEMY), 1);
    EXPECT_LT(race.getTime(Type::PLAYER), 1);
}

// The first call only shows the tutorial and leaves the cups alone, and the second one scores the
// win. The last total is read after the win and the quit together, so 100 holds only if they
// cancel out.
TEST_F(Rivals, TheFirstMultiplayerEndShowsATutorialAndAQuitIsALoss) {
    save.setTutorialMPGameOver(true);
    save.setCups(100);
    launchAgainst(userWith("rival", plain, 100));
    race.completed(true, true);
    EXPECT_EQ(save.getCups(), 100);
    race.completed(true, true);
    EXPECT_THAT(host.calls, ElementsAre("win tutorial", "load advert", "won"));

    launchAgainst(userWith("rival", plain, 130));
    race.completed(false, false);
    EXPECT_EQ(save.getCups(), 100);
    EXPECT_EQ(host.calls.back(), "show advert");
}

TEST_F(Rivals, MarkersMoveToTheEdgeWithTheirRoverAndGoAfterTheRace) {
    launchAgainst(userWith("twin", plain));
    // The markers belong to the rover, and this pointer keeps it alive. Without it the reference
    // below could dangle once the race is over.
    const auto enemy = race.enemy.lock();
    const Markers& markers = enemy->markers();
    run(1.5f);
    EXPECT_TRUE(markers.pointer->isVisible() && !markers.sidePointer->isVisible());
    EXPECT_EQ(markers.distanceLabel->getString(), std::to_string(race.getDist(Type::ENEMY)));
    EXPECT_GE(markers.nameLabel->getBoundingBox().minX(), markers.flag->getBoundingBox().maxX() - 0.01f);

    // Without a larger lead, the shift by 900 would end the race before the side pointer could be
    // seen.
    stats.setGlobalField("mp_dist", 1000);
    race.enemy->shift({900, 900});
    step();
    EXPECT_TRUE(markers.sidePointer->isVisible() && !markers.pointer->isVisible());
    EXPECT_EQ(markers.sidePointer->getScaleX(), -1);
    // Markers are placed in the race's coordinates, so adding the race's position gives the place
    // on the screen. The arrow should touch the right edge, with its centre half its width inside
    // 1280.
    const Vec2 onScreen = markers.sidePointer->getPosition() + race.getPosition();
    EXPECT_NEAR(onScreen.x, 1280 - markers.sidePointer->getWidth() / 2, 0.01);
    EXPECT_NEAR(onScreen.y, 450, 0.01);

    race.completed(false, true);
    run(1.6f);
    EXPECT_FALSE(markers.exist() || markers.flag->getParent());
}

// Stopping the race starts the removal of the markers, and parking the bot right afterwards must
// not cut that short.
TEST_F(Rivals, ABotParkedAfterItsRaceEndsStillLosesItsMarkers) {
    cacheBots({plain}, 1);
    launch();
    race.addBot();
    run(2);
    const auto bot = race.bot.lock();
    race.stopGame();
    bot->setPause();
    run(2);
    EXPECT_FALSE(bot->markers().exist());
}

TEST(WarningBlink, QuickensWithTheTimeStuckOrTheGap) {
    // Each call starts with a new blink and holds one situation for the whole time, so the cases
    // cannot influence each other.
    const auto halfPeriodAfter = [](float seconds, WarningBlink::Situation situation) {
        WarningBlink blink;
        for (float time = 0; time < seconds; time += kFrame) blink.step(kFrame, situation);
        return blink.halfPeriod();
    };
    // 4.9 is just below a third of 15 and 57 just below half of 115, and both leave the half
    // period at 0.6. With 6 of 15 it falls to about 0.34, and with 80 of 115 to 0.16.
    EXPECT_EQ(halfPeriodAfter(5, {4.9f, false, 0, 15, 115}), 0.6f);
    EXPECT_NEAR(halfPeriodAfter(5, {6, false, 0, 15, 115}), 0.34, 0.02);
    EXPECT_NEAR(halfPeriodAfter(5, {0, true, -80, 15, 115}), 0.16, 1e-4);
    EXPECT_EQ(halfPeriodAfter(5, {0, true, -57, 15, 115}), 0.6f);
}

}  // namespace
}  // namespace marevane::test
