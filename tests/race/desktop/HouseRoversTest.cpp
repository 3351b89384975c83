#include <gtest/gtest.h>

#include "server/HouseRovers.h"
#include "support/Pilot.h"
#include "support/RaceRig.h"

namespace marevane::test {
namespace {

TEST(HouseRovers, EachCrossesEveryEasySegmentUnaided) {
    RaceRig rig;
    for (const Json::Value& json : server::houseRovers()) {
        const RoverRecord rover = RoverRecord::fromJson(json).value();
        EXPECT_TRUE(isSafeToBuild(rover)) << rover.name;
        for (int number = 1; number <= 20; ++number) {
            EXPECT_TRUE(rig.crosses(Difficulty::Easy, number, rover)) << rover.name << " on " << number;
        }
    }
}

TEST(HouseRovers, AGoodDesignWellDrivenBeatsSomeAndLosesToOthers) {
    int wins = 0;
    TestEngineOptions options;
    for (const Json::Value& opponent : server::houseRovers()) {
        ++options.seed;
        RaceRig rig(options);
        rig.driver = Pilot(rig.race);
        rig.launchAgainst(userWith("house", opponent), goodRover());
        rig.raceOut();
        wins += rig.race.cupsDelta > 0;
    }
    const int races = static_cast<int>(server::houseRovers().size());
    EXPECT_GE(wins, races / 4);
    EXPECT_LE(wins, races - races / 4);
}

}  // namespace
}  // namespace marevane::test
