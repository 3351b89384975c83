/*
 * Starts a fresh game for each screen shape and tours its screens, checking at each that nothing
 * is cut off. The shape is named in any failure.
 */
#include <gtest/gtest.h>

#include "screens/LayoutCheck.h"
#include "support/ScreenTour.h"

namespace marevane::test {
namespace {

TEST(Layout, NoButtonOrTextIsCutOffOnAnyScreenShape) {
    for (const engine::Size shape : kScreenShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        GameOptions options;
        options.frameSize = shape;
        GameDriver game(options);
        EXPECT_TRUE(tourScreens(game, expectNothingCutOff));
    }
}

}  // namespace
}  // namespace marevane::test
