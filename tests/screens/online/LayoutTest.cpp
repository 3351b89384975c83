/*
 * Tours the online screens once for each shape in kScreenShapes, with a new game of that frame
 * size every time, and applies expectNothingCutOff as the tour's check.
 */
#include <gtest/gtest.h>

#include "screens/LayoutCheck.h"
#include "support/server/OnlineTour.h"

namespace marevane::test {
namespace {

TEST(Layout, NoButtonOrTextIsCutOffOnTheScreensThatShowTheServersAnswers) {
    for (const engine::Size shape : kScreenShapes) {
        SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
        GameOptions options;
        options.frameSize = shape;
        OnlineGame game(nullptr, options);
        EXPECT_TRUE(tourOnlineScreens(game, expectNothingCutOff));
    }
}

}  // namespace
}  // namespace marevane::test
