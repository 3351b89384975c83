/*
 * Checks the rover's parts one at a time, then whole rovers with extreme designs. Triangulation is
 * tested on bare points, and rovers and wheels inside a TestEngine, which must exist before they
 * are created. The last test puts it all together: it races each broken design against a copy of
 * itself in one shared rig, so trouble left behind by one race can show in the next.
 */
#include <gmock/gmock.h>

#include "race/rover/Triangulate.h"
#include "support/RaceRig.h"

namespace marevane::test {
namespace {

using namespace engine;
using Points = std::vector<Vec2>;

// A contour that finishes gives two triangles fewer than it has corners, all counter-clockwise
// whatever the input's direction. The crossed square gets one triangle out before no ear is left.
// In the last case the notch at (2, 2) lies exactly on the diagonal from (0, 0) to (4, 4).
TEST(Triangulate, CutsEarsInOrderAndKeepsWhatItCutWhenItFails) {
    const struct {
        const char* what;
        Points contour;
        bool finishes;
        std::size_t triangles;
    } cases[] = {
        {"two points", {{0, 0}, {1, 0}}, false, 0},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, false, 0},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 2},
        {"crossed square", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, 1},
        {"notch touching a diagonal", {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 6}}, true, 3},
    };
    for (const auto& [what, contour, finishes, triangles] : cases) {
        SCOPED_TRACE(what);
        Points result;
        EXPECT_EQ(Triangulate::Process(contour, result), finishes);
        ASSERT_EQ(result.size(), 3 * triangles);
        float area = 0;
        for (std::size_t i = 0; i < result.size(); i += 3) {
            EXPECT_GT(Triangulate::Area(std::span(result).subspan(i, 3)), 0);
            area += Triangulate::Area(std::span(result).subspan(i, 3));
        }
        // Areas are compared only for finished contours. Exact equality works since the
        // coordinates are small whole numbers: the notched shape has an area of 14.
        EXPECT_TRUE(!finishes || area == std::abs(Triangulate::Area(contour)));
    }

    // The second call appends to the first one's result instead of clearing it. Both triangles
    // come out counter-clockwise and begin with the last corner of that order, so the clockwise
    // input is turned round first.
    Points result;
    Triangulate::Process(Points{{0, 0}, {1, 0}, {0, 1}}, result);
    Triangulate::Process(Points{{0, 0}, {0, 1}, {1, 0}}, result);
    EXPECT_EQ(result, (Points{{0, 1}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 1}}));
}

TEST(Rover, KeepsItsRecordAndShowsItsWheelsEvenWithoutAName) {
    TestEngine engine;
    RoverRecord record = plainRover();
    record.name = "";
    record.maxDist = 77;
    // The country is put in upper case letter by letter for ASCII only. The two bytes of the
    // accented letter must pass unchanged, or the text would no longer be valid UTF-8.
    const auto rover = Rover::create(record, "i\xC3\xA9t");
    EXPECT_EQ(rover->toRecord(), record);
    EXPECT_EQ(rover->country, "I\xC3\xA9T");

    const auto first = rover->gears[0];
    EXPECT_EQ(first->getParent(), rover.get());
    rover->removeGear(0);
    // No wheel has this index any more, so the call must change nothing.
    rover->removeGear(3);
    record.gears.erase(record.gears.begin());
    EXPECT_EQ(rover->toRecord(), record);
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST(Rover, ARaceCopyShrinksAboutTheScreenCentreAndLetsGoOfItsWheels) {
    TestEngine engine;
    const auto copy = Rover::create(*Rover::create(ovalRover({600, 200}, {1}, 1.5f), "it"), Type::BOT);
    EXPECT_FLOAT_EQ(copy->width, 82.5f);
    EXPECT_NEAR(copy->centerX, 0, 1e-4);
    EXPECT_FLOAT_EQ(copy->gears[0]->size(), 0.20625f);
    EXPECT_FLOAT_EQ(copy->gears[0]->getPositionX(), 41.25f);
    EXPECT_EQ(copy->gears[0]->getParent(), nullptr);
    EXPECT_EQ(copy->name + copy->country, "");
}

TEST(Gear, StaysWithinTheEditorsSizes) {
    TestEngine engine;
    // setSize raises 0.5 to the smallest size, 1, but ignores 0.3 and 1.6 altogether and keeps the
    // 1.25 it started with.
    for (const auto& [asked, got] : {std::pair{0.5f, 1.0f}, {1.3f, 1.3f}, {1.6f, 1.25f}, {0.3f, 1.25f}}) {
        const auto gear = Gear::create(1.25f);
        gear->setSize(asked);
        EXPECT_EQ(gear->getScale(), got) << asked;
    }
    const auto gear = Gear::create(1.4f);
    // resize adds to the size and then clamps it: 1.4 + 0.3 stops at 1.5, and 1.5 - 1 at 1.
    gear->resize(0.3f);
    EXPECT_EQ(gear->size(), 1.5f);
    gear->resize(-1);
    EXPECT_EQ(gear->size(), 1);
    // The two points lie just within and just beyond a quarter of the wheel's width, one along
    // each axis.
    EXPECT_FALSE(gear->checkResize({0.24f * gear->getWidth(), 0}));
    EXPECT_TRUE(gear->checkResize({0, 0.26f * gear->getWidth()}));
}

TEST(Gear, AfterANanTheUsersWheelGoesBackAndABotsGoesToTheOrigin) {
    TestEngine engine;
    for (const Type type : {Type::PLAYER, Type::BOT}) {
        const auto gear = Gear::create(1, type);
        gear->setPosition({3, 4});
        gear->setRotation(12.7f);
        // This step stores the last good state, with the rotation cut to whole degrees, so 12.7
        // comes back as 12.
        gear->safeStep();
        gear->setPosition({50, 50});
        // One NaN discards the whole state: the position (50, 50) is finite and is given up all
        // the same.
        gear->setRotation(NAN);
        gear->safeStep();
        EXPECT_EQ(gear->getPosition(), (type == Type::BOT ? Vec2{} : Vec2{3, 4}));
        EXPECT_EQ(gear->getRotation(), type == Type::BOT ? 0 : 12);
    }
}

TEST(Rover, HopelessDesignsRaceBadlyButToTheEnd) {
    const std::vector<GearRecord> wheels{{{500, 300}, 1}, {{780, 300}, 1.5f}};
    const auto rover = [](const Points& outline, const std::vector<GearRecord>& gears) {
        return RoverRecord{.name = "", .maxDist = 0, .body = outline, .draw = outline, .gears = gears};
    };
    // In order: nothing at all, wheels alone, a body alone, a flat line, a sliver 0.001 high, a
    // crossed outline with eight wheels on one spot, and a huge triangle with wheels far outside
    // it.
    const RoverRecord designs[] = {
        rover({}, {}),
        rover({}, wheels),
        rover(plainRover().body, {}),
        rover({{400, 300}, {600, 300}, {800, 300}}, wheels),
        rover({{400, 300}, {800, 300}, {600, 300.001f}}, wheels),
        rover({{400, 300}, {800, 500}, {800, 300}, {400, 500}}, std::vector<GearRecord>(8, {{640, 360}, 1})),
        rover({{-1e4, -1e4}, {1e4, -1e4}, {0, 1e4}}, {{{1e4, 1e4}, 1}, {{-1e4, -1e4}, 1.5f}}),
    };
    RaceRig rig;
    for (const RoverRecord& design : designs) {
        rig.launchAgainst(userWith("twin", design.toJson()), design);
        for (const Active boost : kAllBoosts) {
            rig.user().fire(boost);
            rig.race.enemy->fire(boost);
            rig.run(1);
        }
        rig.raceOut(20);
        // The user's rover may be gone once the race has ended, so its position is checked only
        // while it exists.
        EXPECT_TRUE(!rig.race.player || rig.user().getPosition().isFinite());
    }
}

}  // namespace
}  // namespace marevane::test
