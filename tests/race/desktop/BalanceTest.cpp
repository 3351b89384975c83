// Whole races on the real terrain and tuning table. A change to either shows here.

#include <algorithm>
#include <iostream>

#include <gmock/gmock.h>

#include "engine/physics/PhysicsWorld.h"
#include "race/control/Checkpoints.h"
#include "support/Pilot.h"
#include "support/RaceRig.h"
#include "support/SceneSearch.h"

namespace marevane::test {
namespace {

using namespace engine;

// With the distances sorted, index kSeeds / 2 is the eleventh of twenty, the upper median.
// "Usually" in the test names stands for this or for more than ten runs.
constexpr int kSeeds = 20;
constexpr int kSegments = 20;

TestEngineOptions seeded(int seed) {
    TestEngineOptions options;
    options.seed = seed;
    return options;
}

/// Metres, from least to most. Every run must come to an end.
std::vector<int> distances(const char* title, const RoverRecord& rover, bool boosted, int level = 1) {
    std::vector<int> metres;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // A new rig for every seed, so that no run inherits progress or track from the one before.
        RaceRig rig(seeded(seed));
        rig.save.setLevel(level);
        // Without a driver nobody fires a boost, and the distance depends on the design and the
        // track alone.
        if (boosted) rig.driver = Pilot(rig.race);
        rig.launch(rover);
        metres.push_back(rig.raceOut());
        EXPECT_EQ(rig.race.state, ScreenState::ContinueOffer) << title << ", seed " << seed;
    }
    // Callers rely on this order: front is the shortest run, back the longest, and the middle
    // index the median.
    std::ranges::sort(metres);
    std::cout << title << ": " << testing::PrintToString(metres) << '\n';
    return metres;
}

std::array<int, 5> zoneEnds() {
    // The tuning table can be read only while an engine exists. This one is gone again on return,
    // before the tests build their rigs.
    const TestEngine engine;
    return Checkpoints::fromTuning().checks;
}

TEST(Balance, LeftAloneAPlainRoverUsuallySticksWellIntoZoneOneAndDesignMatters) {
    const int checkpoint = zoneEnds()[0];
    const auto plain = distances("plain", plainRover(), false);
    // Between a quarter of the first zone and its end, both excluded.
    const auto isWellInside = [checkpoint](int metres) {
        return metres > checkpoint / 4 && metres < checkpoint;
    };
    EXPECT_GT(std::ranges::count_if(plain, isWellInside), kSeeds / 2);
    // The strictest comparison possible: the best run of the bad design must fall short of the
    // worst one of the plain rover.
    EXPECT_LT(distances("bad", badRover(), false).back(), plain.front());
    EXPECT_GT(distances("good", goodRover(), false)[kSeeds / 2], checkpoint);
}

// Passing the end of the second zone, at index 1, means being in the third.
TEST(Balance, WithWellTimedBoostsAPlainRoverUsuallyReachesZoneThree) {
    EXPECT_GT(distances("plain with boosts", plainRover(), true)[kSeeds / 2], zoneEnds()[1]);
}

// That the runs still end is checked inside distances, for each seed.
TEST(Balance, AtTheLastLevelRunsGoFurtherAndStillEnd) {
    EXPECT_GT(distances("plain with boosts, level 10", plainRover(), true, 10)[kSeeds / 2], zoneEnds()[2]);
}

// The car's lowest edge is at 240 and its wheels are centred at 270, so the body reaches below the
// axles. Such a drawing must still get over the first easy segment.
TEST(Balance, FirstDrawingsWithWheelsAboveTheirLowestEdgeDriveOff) {
    const std::vector<Vec2> car{{380, 240}, {900, 240}, {900, 340}, {780, 370},
                                {720, 470}, {510, 470}, {460, 370}, {380, 350}};
    const std::vector<Vec2> box{{410, 210}, {870, 210}, {870, 500}, {410, 500}};
    const auto drawn = [](const std::vector<Vec2>& outline, std::initializer_list<Vec2> wheels) {
        RoverRecord rover;
        rover.body = rover.draw = outline;
        for (const Vec2 wheel : wheels) rover.gears.push_back({wheel, 1});
        return rover;
    };
    const std::pair<const char*, RoverRecord> drawings[] = {
        {"car", drawn(car, {{490, 270}, {790, 270}})},
        {"box", drawn(box, {{470, 240}, {640, 230}, {810, 245}})},
        {"blob", ovalRover({600, 280}, {-0.65f, 0.65f}, 1)},
        {"plump blob", ovalRover({520, 320}, {-0.7f, 0, 0.7f}, 1)},
    };
    RaceRig rig;
    for (const auto& [name, rover] : drawings) EXPECT_TRUE(rig.crosses(Difficulty::Easy, 1, rover)) << name;
}

// The limits are counts out of 20 segments per difficulty. No driver is set, so every crossing
// here is made without boosts.
TEST(Balance, EasySegmentsNeedNoBoostMediumOnesAGoodDesignAndHardOnesBoosts) {
    RaceRig rig;
    int mediumByPlain = 0, mediumByGood = 0, hardByPlain = 0;
    for (int number = 1; number <= kSegments; ++number) {
        EXPECT_TRUE(rig.crosses(Difficulty::Easy, number)) << number;
        // crosses returns a bool, which counts as 0 or 1.
        mediumByPlain += rig.crosses(Difficulty::Medium, number);
        mediumByGood += rig.crosses(Difficulty::Medium, number, goodRover());
        hardByPlain += rig.crosses(Difficulty::Hard, number);
    }
    EXPECT_GE(mediumByGood, 18);
    EXPECT_LE(mediumByPlain, 3);
    EXPECT_LE(hardByPlain, 2);
}

TEST(Balance, NoSegmentIsImpassableWithBoosts) {
    RaceRig rig;
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (int number = 1; number <= kSegments; ++number) {
            // A new pilot for each segment, so that it carries nothing over from the last attempt.
            rig.driver = Pilot(rig.race);
            EXPECT_TRUE(rig.crosses(difficulty, number)) << static_cast<int>(difficulty) << "/" << number;
        }
    }
}

TEST(Balance, NoRoverFallsThroughTheGroundAtTopSpeedWithTheLongestFrames) {
    constexpr float kLongFrame = 0.034f;
    RaceRig rig;
    rig.save.setLevel(10);
    // A rover that gets stuck must not end the race before all frames have run.
    rig.stats.setGlobalField("max_time", 1000);
    for (const RoverRecord& design : {plainRover(), badRover(), ovalRover({900, 120}, {-1, 1}, 1)}) {
        for (int number = 1; number <= kSegments; ++number) {
            const float endX = rig.launchTowards(Difficulty::Hard, number, design);
            // shift is relative, so subtracting the present position puts the rover exactly 2000
            // before the segment's end, and 600 higher up.
            rig.user().shift({endX - 2000 - rig.user().getPositionX(), 600});
            rig.user().getPhysicsBody()->setVelocity({0, -500});
            // 250 frames of 0.034 make 8.5 seconds. Renewing the speed boost in each of them keeps
            // it from running out, and long frames let a body travel furthest between two
            // collision checks.
            for (int frame = 0; frame < 250; ++frame) {
                rig.user().resetSpeed();
                rig.user().speed();
                rig.step(kLongFrame);
            }
            EXPECT_GT(rig.heightOf(rig.user()), 0) << "hard " << number;
        }
    }
}

std::vector<Vec2> trace(int seed) {
    RaceRig rig(seeded(seed));
    rig.cacheBots({plainRover().toJson(), goodRover().toJson()}, 6);
    rig.driver = Pilot(rig.race);
    rig.launch();
    std::vector<Vec2> places;
    for (int second = 0; second < 120; ++second) {
        rig.run(1);
        places.push_back(rig.user().getPosition());
        // A bot's place is recorded only while it drives, so a drop at another moment changes the
        // length of the list as well as its values.
        if (rig.race.bot) places.push_back(rig.race.bot->getPosition());
    }
    return places;
}

TEST(Balance, TheSameSeedAndInputsGiveTheSameRace) {
    const auto first = trace(7);
    // Shows first that the seed matters, as otherwise the next check would prove nothing. It also
    // puts another race between the two equal ones, so state leaking from one run to the next
    // would show.
    EXPECT_FALSE(trace(8) == first);
    EXPECT_TRUE(trace(7) == first);
}

TEST(Balance, ALongRaceLeavesItsTrackBehind) {
    RaceRig rig;
    rig.cacheBots({goodRover().toJson()}, 20);
    rig.stats.setGlobalField("difficulty", 1);
    rig.launch(goodRover());
    // Takes peaks instead of final counts, because nodes and bodies come and go as the track moves
    // on.
    const auto peaksOver = [&rig](int seconds) {
        std::pair<int, std::size_t> peaks;
        for (int second = 0; second < seconds; ++second) {
            rig.run(1);
            peaks.first = std::max(peaks.first, countNodes(rig.scene()));
            peaks.second = std::max(peaks.second, rig.scene().getPhysicsWorld().getBodyCount());
        }
        return peaks;
    };
    const auto [earlyNodes, earlyBodies] = peaksOver(120);
    const auto [lateNodes, lateBodies] = peaksOver(480);
    // A race that had ended would stop building track and pass the limits below without proving
    // anything.
    ASSERT_TRUE(rig.race.isRacing());
    EXPECT_LE(lateNodes, earlyNodes + 20);
    EXPECT_LE(lateBodies, earlyBodies + 10);
}

}  // namespace
}  // namespace marevane::test
