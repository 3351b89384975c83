/*
 * Covers the player's progress kept in memory and exported as JSON: levels, cups, coins, the list
 * of rovers and the best distance of the day. The tests push each value to its limits, with
 * overflowing sums, positions outside the list and records that cannot be read, and compare both
 * the getters and the exported text. RoverRecord checks what is read from JSON, while Guarded
 * keeps counters apart from the document they are written to. StatsManager supplies the level
 * steps and the gravity.
 */
#include <climits>
#include <cstring>

#include "engine/core/NotificationCenter.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/data/SaveFixture.h"
#include "framework/data/StatsManager.h"
#include "framework/platform/GameEvents.h"

namespace marevane::test {
namespace {

using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;

// The gear sizes 1.0 and 1.5 are the smallest and largest ones in use here. 400.1f has no exact
// binary form, so comparing a record that was read back also shows that its coordinates survive
// the trip through JSON.
RoverRecord rover(std::string name, int maxDist = 0) {
    const std::vector<engine::Vec2> outline{{400.1f, 200}, {800, 200}, {600, 500}};
    return {std::move(name), maxDist, outline, outline, {{{400, 200}, 1.0f}, {{800, 200}, 1.5f}}};
}

class Progress : public SaveFixture {
protected:
    // Parses the exported text, so the tests see what would be sent and not the document in
    // memory.
    static Json::Value progress() { return json::parse(data().getProgressDataJson()); }
    static std::vector<std::string> roverNames() { return column(progress()["Tarvels"], "name"); }
};

TEST_F(Progress, WalksUpTheLevels) {
    for (int level = 1; level <= 9; ++level)
        StatsManager::getInstance().setLocalField(level, "step", 100 * level);
    // Each level costs 100 times its number. From level 1 with 50 points, 300 more make 350;
    // taking off 100 and 200 leaves 50 at level 3. Adding INT_MAX to 800 must not wrap around, and
    // level 10 is the last, with its score held at 1,000,000.
    const struct {
        int level, score, points, newLevel, newScore;
    } cases[] = {
        {1, 50, 49, 1, 99},        {1, 50, 50, 2, 0}, {1, 50, 300, 3, 50}, {9, 800, INT_MAX, 10, 1'000'000},
        {10, 0, 1, 10, 1'000'000},
    };
    for (const auto& [level, score, points, newLevel, newScore] : cases) {
        data().setLevel(level);
        data().setScore(score);
        data().addScore(points);
        EXPECT_EQ(std::pair(data().getLevel(), data().getScore()), std::pair(newLevel, newScore)) << points;
    }
    data().setLevel(1);
    data().setScore(5);
    // 100 points would complete level 1, so this score is refused and 5 stays.
    data().setScore(100);
    EXPECT_EQ(data().getScore(), 5);
}

TEST_F(Progress, KeepsCupsAndCoinsInRange) {
    // 100 - 130 would be negative and stops at 0, just as 18 + INT_MAX stops at INT_MAX below.
    data().addCups(-130);
    EXPECT_EQ(data().getCups(), 0);
    data().addCups(18);
    data().addCups(INT_MAX);
    EXPECT_EQ(data().getCups(), INT_MAX);

    // A price is a negative amount: the 50 coins cover -50 but not -51. A gain is allowed whatever
    // its size, since adding it is capped.
    EXPECT_TRUE(data().canSpend(-50));
    EXPECT_FALSE(data().canSpend(-51));
    EXPECT_TRUE(data().canSpend(INT_MAX));
    data().addCoins(INT_MAX);
    EXPECT_EQ(data().getCoins(), INT_MAX);
}

TEST_F(Progress, RecordsEveryCoinChange) {
    // The balance may fall below zero: 50 - 120 is -70, and 500 more give 430. Stopping at 0 would
    // have given 500.
    data().addCoins(-120);
    data().addCoins(500, false, "receipt", 1234);
    EXPECT_EQ(data().getCoins(), 430);
    // Without a given time the entry gets the clock's. There is no id_transaction, because the
    // backend's last id is not known yet.
    EXPECT_EQ(json::write(data().getPendingTransactions()),
              R"([{"amount":-120.0,"id_provider_transaction":"","timestamp":1736942400},)"
              R"({"amount":500.0,"id_provider_transaction":"receipt","timestamp":1234}])"
              "\n");
}

TEST_F(Progress, AnnouncesTheServersBalanceOnlyWhenItDiffers) {
    int posts = 0;
    engine::NotificationCenter::getInstance().addObserver(&game.scene(), GameEvents::kUpdateCoins,
                                                          [&] { ++posts; });
    data().updateCoinsForServerUpdate(50);
    EXPECT_EQ(posts, 0);
    // Cut down to 32 bits this number would be 50 again and look unchanged. It has to be compared
    // and capped at its full width.
    data().updateCoinsForServerUpdate((1LL << 32) + 50);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(data().getCoins(), INT_MAX);
}

TEST_F(Progress, EditsTheRoverListAndFollowsItsBest) {
    data().addRover(rover("a"));
    data().addRover(rover("b"));
    EXPECT_EQ(data().getProgressDataCustomField1(), "a");
    EXPECT_EQ(data().getProgressDataCustomField2(), "true");

    // Set before the edits, because the rover whose distance equals the best becomes best_rover:
    // "b" with 90 does, "c" with 40 does not.
    data().setBest(90);
    data().editRover(1, rover("b", 90));
    // The list has two entries, so position 2 is one past the end and appends.
    data().editRover(2, rover("c", 40));
    // With three entries 3 would append, so 4 is the first position that an edit ignores. A
    // deletion has nothing to remove at 3 and ignores it already.
    for (const int outside : {-1, 4, INT_MAX}) data().editRover(outside, rover("x"));
    for (const int outside : {-1, 3, INT_MAX}) data().deleteRover(outside);
    EXPECT_THAT(data().getTarvels(), ElementsAre(rover("a"), rover("b", 90), rover("c", 40)));

    data().deleteRover(1);
    EXPECT_THAT(roverNames(), ElementsAre("a", "c"));
    data().deleteRover(0);
    // One rover is left, so position 1 is outside and "c" stays.
    data().deleteRover(1);
    EXPECT_THAT(roverNames(), ElementsAre("c"));
    data().deleteRover(0);
    // Deleting the last rover leaves null, not an empty array, while best_rover survives the
    // deletion of "b" from the list.
    EXPECT_TRUE(progress()["Tarvels"].isNull());
    EXPECT_EQ(RoverRecord::fromJson(progress()["best_rover"]), rover("b", 90));
}

// A record that cannot be read appears as nullopt but still takes up position 0. Skipping it would
// shift the positions, and the edit at 1 would miss "a". Its JSON is kept as it was, so its name
// is still exported.
TEST_F(Progress, KeepsARefusedRoverInItsPlace) {
    data().replaceLocalDataWithData(json::parse(R"({"Tarvels":[{"name":"broken","nPosBody":-1}]})"));
    data().addRover(rover("a"));
    data().editRover(1, rover("b"));
    EXPECT_THAT(data().getTarvels(), ElementsAre(std::nullopt, rover("b")));
    EXPECT_THAT(roverNames(), ElementsAre("broken", "b"));
}

TEST_F(Progress, KeepsTheBestDistanceOfTheDay) {
    data().updateTopToday(rover("a", 999), 300);
    // An equal distance does not displace the first rover. What counts is the distance passed in,
    // not the record's own 999, which is not stored.
    data().updateTopToday(rover("b"), 300);
    EXPECT_EQ(data().getTopToday()["top_rover_today"]["name"], "a");
    EXPECT_FALSE(data().getTopToday()["top_rover_today"].isMember("max_dist"));

    Json::Value rival;
    rival["day_score_timestamp"] = game.clock->now();
    rival["day_score"] = 299;
    // A rival with 299 loses to the local 300. With 300 the rival wins, so unlike a local run, a
    // rival takes the place on a tie.
    data().setTopToday(rival);
    EXPECT_EQ(data().getTopToday()["day_score"], 300);
    rival["day_score"] = 300;
    data().setTopToday(rival);
    EXPECT_EQ(data().getTopToday(), rival);

    // A day later neither the rival's score nor the local one counts.
    game.clock->advance(kDay);
    EXPECT_TRUE(data().getTopToday().isNull());
    EXPECT_TRUE(data().getLocalTopToday()["day_score"].isNull());
    data().updateTopToday(rover("c"), 5);
    // No integer can hold this time, so the entry is refused and the local 5 stays.
    rival["day_score_timestamp"] = 1e300;
    data().setTopToday(rival);
    EXPECT_EQ(data().getTopToday()["day_score"], 5);
}

TEST(RoverRecordTest, RefusesWhatNoEditorCouldHaveMade) {
    // Each fault spoils one member of a record that is otherwise valid, so the refusal can come
    // from that member alone.
    const std::pair<const char*, const char*> faults[] = {
        {"nPosBody", "-1"},
        {"nPosDraw", "10001"},
        {"nPosDraw", "1e30"},
        {"positionsBody", "[[1e300,0]]"},
        {"positionsDraw", "[[0,-50000]]"},
        {"gears", R"([{"pos":[0,0],"size":0.99}])"},
        {"gears", R"([{"pos":[0,0],"size":1.51}])"},
        {"gears", R"([{"pos":[1e9,0],"size":1}])"},
        {"gears", "[7]"},
    };
    for (const auto& [key, text] : faults) {
        Json::Value record = rover("a").toJson();
        record[key] = json::parse(text);
        EXPECT_FALSE(RoverRecord::fromJson(record)) << key << ' ' << text;
    }
    EXPECT_FALSE(RoverRecord::fromJson("text"));

    RoverRecord record = rover("a");
    // Eight gears are the most a record may have; the gears added by resize() have default values
    // that pass the checks.
    record.gears.resize(8);
    EXPECT_TRUE(RoverRecord::fromJson(record.toJson()));
    record.gears.resize(9);
    EXPECT_FALSE(RoverRecord::fromJson(record.toJson()));
    record = rover("a");
    // NaN compares false with both ends of a range, so a check that merely looks for values beyond
    // the limits would let it through.
    record.draw[0].x = NAN;
    EXPECT_FALSE(RoverRecord::fromJson(record.toJson()));
}

TEST(RoverRecordTest, TakesAsManyPointsAsItsCountsSay) {
    const auto record = RoverRecord::fromJson(
        json::parse(R"({"nPosBody":2,"positionsBody":[[1,2]],"nPosDraw":1,"positionsDraw":[[3,4],[5,6]]})"));
    // The count wins over the array: two points counted but one given adds {0, 0}, and one counted
    // but two given drops the second.
    EXPECT_EQ(record, (RoverRecord{.body = {{1, 2}, {0, 0}}, .draw = {{3, 4}}}));
}

TEST(GuardedTest, HidesItsNumberAndSurvivesAChangeOfAnyByte) {
    constexpr int kCoins = 123'456'789;
    Guarded<int> coins = kCoins;
    auto* bytes = reinterpret_cast<unsigned char*>(&coins);
    for (std::size_t i = 0; i < sizeof coins; ++i) {
        // Looks for the plain number at each offset. The first condition skips offsets where fewer
        // than four bytes remain, so memcmp does not read past the object.
        EXPECT_TRUE(i + sizeof kCoins > sizeof coins || std::memcmp(bytes + i, &kCoins, sizeof kCoins) != 0);
        bytes[i] ^= 0x10;
        EXPECT_EQ(coins.get(), kCoins) << i;
        // Undoes the change, so that just one byte is damaged at a time.
        bytes[i] ^= 0x10;
    }
}

TEST(GuardedTest, OverridesACounterEditedInTheDocument) {
    // The using declaration opens the member to this test, which can then edit the document behind
    // the guarded counter. Both the getter and the export must still give 50.
    struct Edited : CustomSaveData {
        using CustomSaveData::progressData_;
    };
    const TestEngine game;
    Edited data;
    data.setUp(false);
    data.progressData_["user"]["coins"] = 99'999;
    EXPECT_EQ(data.getCoins(), 50);
    EXPECT_EQ(json::parse(data.getProgressDataJson())["user"]["coins"], 50);
}

TEST(StatsManagerTest, ReadsByTypeAndSetsGravityHalfASecondIntoTheScene) {
    TestEngine game;
    StatsManager& stats = StatsManager::getInstance();
    stats.setGlobalField("gravity", 980.7);
    EXPECT_GT(stats.getGlobalField<float>("check1"), 0);
    EXPECT_GT(stats.getLocalField<int>(10, "step"), 0);
    // A level or field that is absent reads as zero or false in the type asked for.
    EXPECT_EQ(stats.getLocalField<int>(11, "step"), 0);
    EXPECT_FALSE(stats.getLocalField<bool>(INT_MIN, "step"));

    // This second passes before the node is in the scene, which shows that the delay counts from
    // its entry: 0.45 seconds are too few, 0.55 are enough. The 980.7 loses its fraction and
    // points down as -980.
    game.run(1);
    game.scene().addChild(engine::retain(&stats));
    game.run(0.45f);
    EXPECT_NE(game.scene().getPhysicsWorld().getGravity().y, -980);
    game.run(0.1f);
    EXPECT_EQ(game.scene().getPhysicsWorld().getGravity().y, -980);
}

}  // namespace
}  // namespace marevane::test
