/*
 * Checks that the server's built-in rovers are fit to race: each must cross all easy segments
 * without help, and as opponents they should be neither too weak nor too strong for a newcomer.
 * The second test gets them through the server's own request handling, so the answer's format is
 * exercised too.
 */
#include <gtest/gtest.h>

#include "server/Fields.h"
#include "server/HouseRovers.h"
#include "support/Pilot.h"
#include "support/RaceRig.h"
#include "support/server/Requests.h"

namespace marevane::test {
namespace {

TEST(HouseRovers, EachCrossesEveryEasySegmentUnaided) {
    RaceRig rig;
    // One rig serves all rovers, as crosses sets up its own run every time.
    for (const Json::Value& json : server::houseRovers()) {
        const RoverRecord rover = RoverRecord::fromJson(json).value();
        EXPECT_TRUE(isSafeToBuild(rover)) << rover.name;
        for (int number = 1; number <= 20; ++number) {
            EXPECT_TRUE(rig.crosses(Difficulty::Easy, number, rover)) << rover.name << " on " << number;
        }
    }
}

/// As the game receives them, each with its rover and its level.
std::vector<Json::Value> housePlayers() {
    server::Service service({.signingKey = kSigningKey});
    Json::Value body =
        server::parseObject(R"({"order":"points","size":1,"request":{"custom":true}})", "body");
    std::vector<Json::Value> players;
    while (players.size() < server::houseRovers().size()) {
        // Each request asks for a single entry, so the number already received is the offset of
        // the next.
        body["offset"] = static_cast<int>(players.size());
        const std::string answer = service.handle(signedRequest("leaderboard", body)).body;
        players.push_back(server::parseObject(answer, "answer")["data"][0]);
    }
    return players;
}

// Every opponent is met twice, and each race has its own seed, counted up from 1. The tolerance of
// a sixth accepts anything from a third to two thirds won: with 12 races, 4 to 8 wins.
TEST(HouseRovers, ANewcomerWithAPlainRoverBeatsAboutHalf) {
    int wins = 0, races = 0;
    TestEngineOptions options;
    for (const Json::Value& opponent : housePlayers()) {
        for (int round = 0; round < 2; ++round) {
            options.seed = ++races;
            RaceRig rig(options);
            rig.driver = Pilot(rig.race);
            rig.launchAgainst(opponent);
            rig.raceOut();
            wins += rig.race.cupsDelta > 0;
        }
    }
    EXPECT_NEAR(wins, races / 2.0, races / 6.0);
}

}  // namespace
}  // namespace marevane::test
