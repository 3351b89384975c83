/*
 * Checks how pictures are measured, how sprites get their size and how labels break their lines,
 * mostly with input that is cut short, missing or of the wrong kind. Bad input is expected to give
 * an empty result or to leave things as they were.
 */
#include <gtest/gtest.h>

#include "framework/Look.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using namespace std::string_literals;

class GraphicsTest : public testing::Test {
protected:
    TestEngine engine;
};

TEST_F(GraphicsTest, OnlyWholePicturesOfADrawableSizeAreMeasured) {
    const std::string png =
        FileUtils::getStringFromFile(engine.director.files().fullPathForFilename(kPixelPicture));
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    const std::string jpeg =
        "\xFF\xD8"
        "\xFF\xE0\0\4xx"
        "\xFF\xC0\0\x08\x08\0\x40\1\0\0"
        "\xFF\xD9"s;
    EXPECT_EQ(Texture::measure(png), (Size{2, 2}));
    EXPECT_EQ(Texture::measure(jpeg), (Size{256, 64}));

    constexpr std::size_t kPngWidth = 16;
    // This is the highest byte of the big-endian width, so 2 becomes 0x7F000002, over two thousand
    // million pixels.
    EXPECT_FALSE(Texture::measure(std::string(png).replace(kPngWidth, 1, "\x7F")));
    EXPECT_FALSE(Texture::measure("<html>Not found</html>"));
    for (const std::string& whole : {png, jpeg}) {
        // Tries each shorter beginning, from the empty string to one byte less than the whole.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_FALSE(Texture::measure(whole.substr(0, size))) << size;
        }
    }
}

TEST_F(GraphicsTest, SpritesTakeTheirSizeInPoints) {
    EXPECT_EQ(Sprite::create(kPixelPicture)->getContentSize(), (Size{1, 1}));
    const std::string elsewhere = engine.director.files().fullPathForFilename(kPixelPicture);
    // The same picture has two pixels to the point when asked for by its resource name, but one
    // when given by its full path.
    EXPECT_EQ(Sprite::create(elsewhere)->getContentSize(), (Size{2, 2}));

    SpriteFrameCache::getInstance().addSpriteFramesWithFile("flags.plist", "flags.png");
    const auto flag = Sprite::createWithSpriteFrameName("IT.png");
    EXPECT_EQ(flag->getContentSize(), (Size{128, 96}));
    // An unknown frame clears the sprite; it does not keep showing the old flag.
    flag->setSpriteFrame("??.png");
    EXPECT_EQ(flag->getContentSize(), Size{});
    EXPECT_EQ(flag->getPictureName(), "");
}

TEST_F(GraphicsTest, LinesBreakAtLineFeedsThenBlanksThenInsideWords) {
    const auto label = makeLabel("", 40);
    // One unit to spare keeps rounding from breaking a line that just fits.
    label->setMaxLineWidth(label->measureWidth("moon moon") + 1);
    // Each case gives the text, the number of lines and the widest line. An empty line counts, so
    // two line feeds in a row make three lines. A long word first moves to a line of its own, and
    // is cut only if it is too wide even there.
    const struct {
        std::string text;
        int lines;
        std::string widest;
    } cases[] = {
        {"", 0, ""},
        {"moon moon", 1, "moon moon"},
        {"moon moon moon", 2, "moon moon"},
        {"moon\n\nmo", 3, "moon"},
        {"mo moonmoon", 2, "moonmoon"},
        {"moonmoonmoon", 2, "moonmoon"},
    };
    for (const auto& [text, lines, widest] : cases) {
        label->setString(text);
        EXPECT_FLOAT_EQ(label->getHeight(), lines * label->getLineHeight()) << text;
        EXPECT_FLOAT_EQ(label->getWidth(), label->measureWidth(widest)) << text;
    }

    label->setString("\xFF\0\xC3"s);
    // No character fits this width, so a line must take at least one anyway or the breaking would
    // never get on.
    label->setMaxLineWidth(0.01f);
    EXPECT_GT(label->getWidth(), 0);
}

TEST_F(GraphicsTest, AFontThatCannotBeLoadedChangesNothing) {
    const auto label = makeLabel("Rover", 40);
    const Size size = label->getContentSize();
    // The picture exists but is no font, so the label must keep its old font and size.
    EXPECT_FALSE(label->setTTF(kPixelPicture, 80));
    EXPECT_FALSE(label->setBitmapFont(kGameFont));
    EXPECT_EQ(label->getContentSize(), size);
}

}  // namespace
}  // namespace marevane::test
