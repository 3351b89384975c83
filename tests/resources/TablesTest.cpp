/*
 * Checks the JSON tables for tuning, names and texts against the rules that the game and its
 * popups rely on. The tuning tests share a fixture that loads the table afresh for each test and
 * reads numbers through one checked accessor, so that a missing or wrongly typed field fails by
 * name. The name and text tests load their own documents.
 */
#include <set>

#include <gmock/gmock.h>

#include "resources/Resources.h"

namespace marevane::test {
namespace {

using namespace testing;

constexpr int kLastLevel = 10;

class TuningTable : public Test {
protected:
    double global(const std::string& field) const { return number(table_["global"], field); }
    double at(int level, const std::string& field) const {
        return number(table_["local"][std::to_string(level)], field);
    }

private:
    /// The game reads a missing field as 0 and cuts off fractions, both in silence.
    static double number(const Json::Value& section, const std::string& field) {
        const Json::Value& value = section[field];
        const bool isReal = field == "speed" || field == "friction" || field.starts_with("check");
        // A missing member reads as null, which is neither numeric nor integral, so it fails here
        // even where the caller would accept 0.
        EXPECT_TRUE(isReal ? value.isNumeric() : value.isIntegral()) << field;
        return value.asDouble();
    }

    const Json::Value table_ = readDocument("stats.json");
};

TEST_F(TuningTable, GlobalFieldsMeetWhatTheRaceAssumes) {
    for (const char* field : {"gravity", "point_dist", "bg_speed", "check1", "check2", "check3", "check4",
                              "check5", "coin_speed", "coin_jump", "coin_fly", "coin_noclip"}) {
        EXPECT_GT(global(field), 0) << field;
    }
    EXPECT_GT(global("max_time"), 5);
    EXPECT_GT(global("mp_dist"), 15);
    for (const char* chance : {"jump_prob", "noclip_prob"})
        EXPECT_THAT(global(chance), AllOf(Gt(0), Le(100)));
    for (const char* field : {"difficulty", "index"}) EXPECT_EQ(global(field), 0) << "left on: " << field;
    // The flag is a boolean, which the numeric check behind `global` would refuse, so it is read
    // directly.
    EXPECT_EQ(readDocument("stats.json")["global"]["spawn_bot"], true);
}

TEST_F(TuningTable, EveryLevelIsCompleteAndNoWorseThanTheOneBefore) {
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        // Level 1 is compared with itself, which leaves just the check that its values are
        // positive.
        const int before = std::max(1, level - 1);
        for (const char* field : {"step", "speed", "friction", "duration_s", "duration_f", "power_s",
                                  "power_j", "booster_stat"}) {
            EXPECT_THAT(at(level, field), AllOf(Gt(0), Ge(at(before, field)))) << field;
        }
        // A cooldown that ended first would leave its boost running.
        EXPECT_GT(at(level, "cooldown_s"), at(level, "duration_s"));
        EXPECT_GT(at(level, "cooldown_f"), at(level, "duration_f"));
    }
    EXPECT_GT(at(kLastLevel, "step"), 1'000'000);
}

TEST_F(TuningTable, TheLevelPopupTellsTheRealBonuses) {
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        // If speed rose from 40 at level 1 to 46, the ratio would be 115, so `speed_stat` would
        // have to be 15, give or take half a point.
        EXPECT_NEAR(100 * at(level, "speed") / at(1, "speed"), 100 + at(level, "speed_stat"), 0.5);
        for (const char* field : {"cooldown_s", "cooldown_j", "cooldown_f", "cooldown_n"}) {
            // The stat is a percentage taken off the level 1 cooldown: 30 with a stat of 20
            // promises 24.
            const double promised = at(1, field) * (100 - at(level, "cooldown_stat")) / 100;
            EXPECT_THAT(at(level, field), AllOf(Gt(0), DoubleNear(promised, 0.5))) << field;
        }
        // The power bar is full at the last level, and shows the speed boost's push against that one's.
        EXPECT_NEAR(at(level, "booster_stat"), 100 * at(level, "power_s") / at(kLastLevel, "power_s"), 0.5);
    }
}

TEST(NameList, HasPlentyOfDifferentNames) {
    const Json::Value list = readDocument("name_list.json");
    std::set<std::string> names;
    for (const auto& name : list) names.insert(name.asString());
    // A set drops duplicates, so its size equals the list's just when no name repeats.
    EXPECT_THAT(names, AllOf(SizeIs(list.size()), SizeIs(Ge(150)), Not(Contains(""))));
}

TEST(StringTable, EveryTextHasEnglishAndTakesTheArgumentsTheGameGives) {
    const std::string pushKey = "remote_push_leaderboard_1p";
    const Json::Value table = readDocument("multilanguage.json");
    // Naming two known keys also stops an empty or unreadable table from passing, since the loop
    // below would then check nothing.
    EXPECT_THAT(table.getMemberNames(), IsSupersetOf({pushKey, std::string("no")}));
    for (const auto& key : table.getMemberNames()) {
        EXPECT_TRUE(table[key].isMember("en")) << key;
        for (const auto& text : table[key]) {
            // The pattern has to match the whole text: the push text holds exactly one `%s` and no
            // other percent sign, and the other texts hold no percent sign.
            EXPECT_THAT(text.asString(), MatchesRegex(key == pushKey ? "[^%]*%s[^%]*" : "[^%]+")) << key;
        }
    }
}

}  // namespace
}  // namespace marevane::test
