/*
 * Checks how the rows of a leaderboard are put together from the backend's entries and the local
 * player. Entries and results are written in a short text form, so each case reads as one line:
 * entries turns the text into JSON, and describe turns the rows back into text.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "framework/data/Json.h"
#include "screens/leaderboard/LeaderboardRow.h"

namespace marevane::test {
namespace {

/// From "A:900 me:800": an id and a score each. The rover has the name of the id, and "_" has none.
Json::Value entries(const std::string& text) {
    Json::Value list;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The id ends at the colon, so "A:900" gives the id "A" and the points "900", which stay
        // text as the entry is built.
        const std::string id = word.substr(0, word.find(':'));
        Json::Value& entry = list.append({});
        entry["id"] = entry["custom_field1"] = id;
        entry["custom_field2"] = id == "_" ? "false" : "true";
        entry["points"] = word.substr(id.size() + 1);
    }
    return list;
}

/// The same form, with the player's row in brackets.
std::string describe(const LeaderboardRows& rows) {
    std::string text;
    for (const LeaderboardRow& row : rows) {
        const std::string word = row.name() + ":" + std::to_string(row.points);
        text += (text.empty() ? "" : " ") + (row.own ? "[" + word + "]" : word);
    }
    return text;
}

struct Case {
    const char* source;
    int cups;
    const char* expected;
    // "true" gives the player a rover with a name. With "false" the name is empty, so the row
    // reads ":6".
    const char* roverFlag = "true";

    LeaderboardRow player() const {
        return {.own = true, .loginId = "me", .roverName = "local", .roverFlag = roverFlag, .points = cups};
    }
};

// The player goes before an equal score and the podium keeps three rows: 8 cups among 9, 8 and 7
// give 9, 8, 8 and push out the 7. An own entry found there takes the local score, so me:5 becomes
// 6.
TEST(LeaderboardRows, Podium) {
    const Case cases[] = {
        {"", 5, ""},
        {"A:9 B:8 C:7", 8, "A:9 [local:8] B:8"},
        {"A:9 B:8 C:7", 7, "A:9 B:8 [local:7]"},
        {"A:9 B:8 C:7 D:6", 50, "A:9 B:8 C:7"},
        {"A:8 B:8 C:8", 8, "[local:8] A:8 B:8"},
        {"A:9 me:5 C:4", 6, "A:9 [me:6] C:4"},
        {"A:9 me:9 C:4", 9, "[local:9] A:9 C:4"},
        {"me:9 B:9 C:4", 9, "[me:9] B:9 C:4"},
        {"A:9 me:9 _:4 D:3", 9, "A:9 :4 D:3", "false"},
        {"A:9 me:5", 9, "A:9 me:5", ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(describe(podiumRows(entries(each.source), each.player(), LdbType::Points)), each.expected);
    }
}

// Differs from the podium in two ways: a player above everyone is put on top, and an own entry
// with a lower score keeps it, so me:5 stays 5 with 6 cups. A player below the last entry is not
// added.
TEST(LeaderboardRows, List) {
    const Case cases[] = {
        {"", 5, ""},
        {"A:9 B:8 C:7", 8, "A:9 [local:8] B:8 C:7"},
        {"A:9 B:8", 50, "[local:50] A:9 B:8"},
        {"A:9 B:8", 5, "A:9 B:8"},
        {"A:8 me:8 C:7", 8, "[local:8] A:8 C:7"},
        {"A:9 me:5 C:4", 6, "A:9 [me:5] C:4"},
        {"A:9 _:5 C:4", 6, "A:9 [:6] C:4", "false"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(describe(listRows(entries(each.source), each.player(), LdbType::Points)), each.expected);
    }
}

// The id is percent-encoded before it goes into the address, so its dots, slash, question mark and
// hash cannot change the path or the query. The comparison ignores case because hex digits may be
// written either way.
TEST(LeaderboardRows, ASocialEntryHasAFirstNameAndAPictureThatItsIdCannotSteer) {
    const auto row = LeaderboardRow::fromEntry(json::parse(
        R"({"type": "30", "id_fb": "../x?y#", "fb_first_name": "Ada", "country": "it", "level": "12 m"})"));
    EXPECT_EQ(row.name(), "Ada - ");
    EXPECT_EQ(row.country, "IT");
    EXPECT_EQ(row.score(LdbType::Level), 12);
    EXPECT_STRCASEEQ(row.pictureAddress("http://pictures").c_str(),
                     "http://pictures/%2E%2E%2Fx%3Fy%23/picture/?width=100&height=100");
    // An entry of this type has no picture, even with an id.
    EXPECT_EQ(LeaderboardRow::fromEntry(json::parse(R"({"type": "10", "id_fb": "1"})")).pictureAddress("h"),
              "");
}

}  // namespace
}  // namespace marevane::test
