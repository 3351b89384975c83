#include <gtest/gtest.h>

#include "support/RaceRig.h"

namespace marevane::test {
namespace {

using namespace engine;

// The editor judges the fine outline only, and the coarse one of a thin rover can collapse.
TEST(Chassis, AHullWithNextToNoAreaHoldsItsWheels) {
    const struct {
        const char* what;
        std::vector<Vec2> body;
    } cases[] = {
        {"a line", {{400, 350}, {600, 350}, {800, 350}}},
        {"a speck", {{625, 350}, {675, 350}, {650, 375}}},
    };
    for (const auto& [what, body] : cases) {
        RoverRecord record = goodRover();
        record.body = body;
        RaceRig rig;
        rig.levelTrack();
        rig.launch(record);
        for (int frame = 0; frame < 300; ++frame) {
            rig.step();
            for (const auto& gear : rig.user().gears) {
                ASSERT_LT((gear->getPosition() - rig.user().getPosition()).length(), 100) << what;
            }
        }
    }
}

}  // namespace
}  // namespace marevane::test
