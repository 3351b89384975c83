/*
 * Pins down what the Utils helpers return for text, angles, easing, random draws, ray casts and
 * dates. The text and number tests call them directly, while the others keep a TestEngine alive
 * around the calls. Many inputs sit at an edge, such as an empty piece, a reversed range or the
 * last second of a day.
 */
#include <climits>
#include <ctime>
#include <set>

#include <gmock/gmock.h>

#include "engine/physics/PhysicsBody.h"
#include "framework/services/Utils.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;

TEST(UtilsTest, ComparesVersionsPieceByPiece) {
    // Pieces compare as numbers, so 2 comes before 10. Missing pieces count as 0, empty ones are
    // skipped and letters after the digits are ignored.
    const std::tuple<const char*, const char*, int> cases[] = {{"1.2", "1.10", -1}, {"1.0", "1", 0},
                                                               {"2", "1.9.9", 1},   {"1..2", "1.2", 0},
                                                               {"", "0", 0},        {"3b", "3", 0}};
    for (const auto& [a, b, order] : cases) EXPECT_EQ(Utils::compareVersions(a, b), order) << a << ' ' << b;
}

TEST(UtilsTest, SplitsTrimsAndEscapesText) {
    EXPECT_THAT(Utils::explode(",a,,b,", ','), ElementsAre("a", "b"));
    std::string text = "\t a b\r\n";
    EXPECT_EQ(Utils::trim_inplace(text), "a b");
    // The second argument is a set of characters, not a suffix, so "b", the space and "a" all go.
    EXPECT_EQ(Utils::trim_right_inplace(text, "ab "), "");
    EXPECT_EQ(Utils::urlencode("aZ9 .-_~(é)"), "aZ9%20%2e%2d%5f~(%c3%a9)");
}

TEST(UtilsTest, MeasuresAnglesAndEases) {
    EXPECT_NEAR(Utils::shortestAngleDistance(0.1f, Utils::convertToRadians(360)), -0.1, 1e-5);
    EXPECT_NEAR(Utils::collisionAngleBetweenPointAandPointBinDegrees({0, 0}, {5, 0}, true), 90, 1e-4);
    // 2 is the deviation, with 1 and 3 as mean and point: 0.199471 * e^-0.5 = 0.120985.
    EXPECT_NEAR(Utils::getGaussianProbability(1, 2, 3), 0.120985, 1e-6);
    // Start 10, change 100, time 2 of 3: 100 * (1 - cos 60°) + 10 = 60.
    EXPECT_NEAR(Utils::sineEaseIn(2, 10, 100, 3), 60, 1e-4);
    EXPECT_NEAR(Utils::sineEaseOut(1, 10, 100, 3), 60, 1e-4);
    EXPECT_NEAR(Utils::sineEaseInOut(1, 10, 100, 3), 35, 1e-4);
}

TEST(UtilsTest, DrawsFromAnyRange) {
    const TestEngine game;
    std::set<int> seen;
    std::set<bool> signs;
    for (int i = 0; i < 100; ++i) {
        seen.insert(Utils::getRandInRange(-1, 1));
        // The width of this range does not fit an int, yet both signs have to turn up.
        signs.insert(Utils::getRandInRange(INT_MIN, INT_MAX) < 0);
        EXPECT_NEAR(Utils::getRandInRange(2.0f, 4.0f), 3, 1);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(signs.size(), 2u);
    EXPECT_EQ(Utils::getRandInRange(0, -1), 0);
    EXPECT_THAT(Utils::generateRandomNames(2), ElementsAre(testing::Ne(""), testing::Ne("")));
}

TEST(UtilsTest, CastsRaysAtBodiesOfOneTag) {
    const TestEngine game;
    float x = 0;
    for (const int tag : {3, 1, 3}) {
        const auto body = PhysicsBody::createStatic();
        body->addBox({20, 20});
        body->setTag(tag);
        const auto node = game.scene().add(Node::create());
        node->setPosition({x += 100, 0});
        node->setPhysicsBody(body);
    }
    // The five old entries must be gone afterwards: the ray crosses three boxes, of which two have
    // tag 3.
    std::vector<Vec2> hits(5);
    Utils::rayCast({0, 0}, {400, 0}, hits, 3);
    EXPECT_EQ(hits.size(), 2u);

    // Starts at 9 so that a count of zero has to be written, not just left alone.
    int count = 9;
    Utils::rayCast({200, 0}, count, 3);
    EXPECT_EQ(count, 0);
    Utils::rayCast({200, 0}, count, 1);
    EXPECT_EQ(count, 1);
}

TEST(UtilsTest, TellsTheLocalDate) {
    // The month stays 0, which is January, and -1 lets mktime find out about daylight saving.
    std::tm lateInTheDay{
        .tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 5, .tm_year = 125, .tm_isdst = -1};
    const std::time_t now = std::mktime(&lateInTheDay);
    const TestEngine game({.clock = std::make_shared<ManualClock>(now)});
    EXPECT_EQ(Utils::getCompleteDateTimeString(0), "2025-01-05 23:59:59");
    EXPECT_EQ(Utils::getCompleteDateString(now + 1), "2025-01-06");
    EXPECT_TRUE(Utils::isToday(now + 0.9));
    EXPECT_FALSE(Utils::isToday(now + 1));
    // 2024 was a leap year, so this is the same day and month one year earlier.
    EXPECT_FALSE(Utils::isToday(now - 366 * 24 * 3600));
}

}  // namespace
}  // namespace marevane::test
