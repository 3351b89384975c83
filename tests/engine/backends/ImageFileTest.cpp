/*
 * Reads three picture files at half size and checks their dimensions, colours and full opacity.
 */
#include <gtest/gtest.h>

#include "engine/backends/gl/ImageFile.h"

namespace marevane::test {
namespace {

/// Each picture is 7 x 38 pixels: twenty red rows over blue ones.
TEST(ImageFileTest, ReadsAndHalvesTheFormsThatAPortraitMayComeIn) {
    for (const std::string name : {"interlaced-palette.png", "deep.png", "progressive.jpg"}) {
        SCOPED_TRACE(name);
        const engine::Image image = engine::readImage(PICTURES_DIR + name, {.halvings = 1}).value();
        ASSERT_EQ(image.width(), 4);
        ASSERT_EQ(image.height(), 19);
        // Halving rounds 7 up to 4, so column 3 has a single source column. Rows 0 to 9 come from
        // the twenty red ones.
        for (int y = 0; y < image.height(); ++y) {
            const engine::Color pixel = image.at(3, y);
            EXPECT_GT(y < 10 ? pixel.r : pixel.b, 250) << y;
            EXPECT_EQ(pixel.a, engine::kOpaque);
        }
    }
}

}  // namespace
}  // namespace marevane::test
