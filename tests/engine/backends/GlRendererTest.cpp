/*
 * Draws small scenes with an OffscreenRenderer and checks the pixels that come back. A test shows
 * nodes in the engine's scene, calls draw to store a screenshot in frame, and then reads single
 * pixels with at or counts them by their red channel. Sampled points are placed where a broken
 * drawing rule would give another colour.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"
#include "framework/Look.h"
#include "support/TestEngine.h"
#include "support/gl/OffscreenRenderer.h"

namespace engine {

// Lives in Color's namespace, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

}  // namespace engine

namespace marevane::test {
namespace {

using namespace engine;
using testing::HasSubstr;

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Size kScreen{1280, 720};

MATCHER_P(IsNear, expected, testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) <= 2;
}

Ref<Sprite> fillAt(Vec2 centre, Size size, Color color, int opacity = kOpaque) {
    auto fill = makeFill(size, color, opacity);
    fill->setPosition(centre);
    return fill;
}

Ref<DrawNode> triangle(Vec2 a, Vec2 b, Vec2 c, Color color = kWhite) {
    auto node = DrawNode::create();
    node->drawTriangle(a, b, c, color);
    return node;
}

/// Fills the screen like `fillAt`, but is not a flat sprite, so that clipping it takes the stencil buffer.
Ref<DrawNode> paintedScreen(Color color) {
    // The long edge runs along x + y = 3990, well past the far screen corner at 1280 + 720 = 2000.
    return triangle({-10, -10}, {4000, -10}, {-10, 4000}, color);
}

class GlRendererTest : public testing::Test {
protected:
    // Await lets a single draw show picture files, while Skip leaves out those still being
    // decoded.
    explicit GlRendererTest(Size pixels = kScreen,
                            GlRenderer::LatePictures late = GlRenderer::LatePictures::Await)
        : renderer(std::make_shared<OffscreenRenderer>(pixels, late)), engine({.renderer = renderer}) {}

    template <class T>
    Ref<T> show(Ref<T> node, int zOrder = 0) {
        return engine.scene().add(node, zOrder);
    }

    void draw() { frame = renderer->screenshot(); }
    /// With y up.
    Color at(int x, int y) const { return frame.at(x, frame.height() - 1 - y); }

    template <class Predicate>
    long countRed(Predicate predicate) const {
        return std::ranges::count_if(frame.pixels(), predicate, &Color::r);
    }
    long countInk() const {
        return countRed([](int red) { return red > 0; });
    }
    // Counts edge pixels, more than 8 away from both black and full: for a full value of 128 that
    // means 9 to 119.
    long countSmoothed(int full = kOpaque) const {
        return countRed([full](int red) { return red > 8 && red < full - 8; });
    }

    /// A sprite of a picture file with these pixels, its lower-left corner at (100, 100).
    template <class PixelAt>
    Ref<Sprite> picture(int side, PixelAt pixelAt) {
        Image image(side, side);
        // Image rows run downwards while pixelAt takes y upwards: with side 90, index 0 is x 0, y
        // 89.
        for (int i = 0; i < side * side; ++i) image.pixels()[i] = pixelAt(i % side, side - 1 - i / side);
        const std::string path = fmt::format("{}{}.png", files.path(), ++pictures);
        EXPECT_TRUE(writePng(image, path));

        auto sprite = Sprite::create(path);
        sprite->setAnchorPoint({});
        sprite->setPosition({100, 100});
        return sprite;
    }

    TempDirectory files;
    int pictures = 0;
    std::shared_ptr<OffscreenRenderer> renderer;
    TestEngine engine;
    Image frame{1, 1};
};

TEST_F(GlRendererTest, DrawsByZOrderThenInTheOrderAdded) {
    show(fillAt({300, 100}, {100, 100}, kBlue), 1);
    const auto parent = show(fillAt({200, 100}, {200, 100}, kRed));
    // Drawn behind its own parent: white shows at x 50, left of the parent's 100 to 300, but red
    // covers it at 120.
    parent->addChild(triangle({-9, -9}, {9, -9}, {0, 9}, kWhite), -1);
    show(triangle({150, 0}, {400, 0}, {150, 400}, kGreen));
    show(fillAt({290, 100}, {20, 20}, kWhite, 128), 1);
    draw();

    EXPECT_EQ(at(50, 100), kWhite);
    EXPECT_EQ(at(120, 100), kRed);
    EXPECT_EQ(at(200, 100), kGreen);
    EXPECT_EQ(at(260, 100), kBlue);
    EXPECT_THAT(at(290, 100), IsNear(Color{128, 128, 255}));
}

TEST_F(GlRendererTest, ShowsEveryPixelOfAMostlyEmptyPictureInItsPlace) {
    const auto isStar = [](int x, int y) { return (x * 7 + y * 131) % 2003 == 0; };
    // The empty pixels are white at alpha 0, so colour leaking from them would show on black.
    // About 33 of the 65536 pixels are stars.
    show(picture(256, [&](int x, int y) { return isStar(x, y) ? kRed : Color{255, 255, 255, 0}; }));
    draw();

    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) ASSERT_THAT(at(100 + x, 100 + y), IsNear(isStar(x, y) ? kRed : kBlack));
    }
}

TEST_F(GlRendererTest, AveragesThePixelsOfAShrunkenPicture) {
    // Each screen pixel covers eight columns, two of them white: 255 * 2 / 8 is about 64. Picking
    // a single column would give 0 or 255.
    show(picture(200, [](int x, int) { return x % 8 < 2 ? kWhite : kBlack; }))->setScale(0.125f);
    draw();
    EXPECT_THAT(at(112, 112), IsNear(Color{64, 64, 64}));
}

TEST_F(GlRendererTest, SmoothsAMeshsOutlineAndShowsNoSeamInsideIt) {
    const Color glass{255, 255, 255, 128};
    const auto mesh = show(triangle({100, 100}, {500, 130}, {470, 400}, glass));
    mesh->drawTriangle({100, 100}, {130, 380}, {470, 400}, glass);
    draw();

    // This row crosses the shared edge at x 285, where blending both triangles would give about
    // 192 and a gap would be darker.
    for (int x = 150; x < 450; ++x) ASSERT_THAT(at(x, 250), IsNear(Color{128, 128, 128})) << x;
    EXPECT_GT(countSmoothed(128), 800);
}

TEST_F(GlRendererTest, SegmentsHaveRoundEnds) {
    show(DrawNode::create())->drawSegment({200, 200}, {400, 200}, 50, kRed);
    draw();

    EXPECT_EQ(at(300, 248), kRed);
    EXPECT_EQ(at(152, 200), kRed);
    // About 57 from the end point at (400, 200), so outside a round end of radius 50 but inside a
    // square one.
    EXPECT_EQ(at(440, 240), kBlack);
    EXPECT_GT(countSmoothed(), 150);
}

TEST_F(GlRendererTest, NestedClipsIntersectAndEndWithTheirNodes) {
    for (const bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "flat sprites" : "shapes");
        const auto cover = [flat](Color color) -> Ref<Node> {
            return flat ? Ref<Node>(fillAt(kScreen.center(), kScreen, color)) : paintedScreen(color);
        };
        engine.scene().removeAllChildren();
        // The outer clip keeps points whose x + y is below 600, the band keeps y from 100 to 300,
        // and the innermost keeps y below x - 100. So (350, 150) passes all three, (150, 200)
        // fails the last, and (250, 50) lies below the band.
        const auto outer = show(ClippingNode::create(triangle({0, 0}, {600, 0}, {0, 600})));
        outer->addChild(cover(kRed));
        const auto band = outer->add(ClippingNode::create(fillAt({400, 200}, {800, 200}, kWhite)));
        band->add(ClippingNode::create(triangle({100, 0}, {700, 0}, {700, 600})))->addChild(cover(kGreen));
        // Added to the outer clip and not to the band, so the outer edge alone cuts it: (470, 20)
        // shows, (700, 20) does not.
        outer->addChild(triangle({300, 0}, {900, 0}, {600, 150}, kWhite));
        show(ClippingNode::create(triangle({0, 400}, {400, 400}, {400, 700})))->addChild(cover(kBlue));
        draw();

        EXPECT_EQ(at(350, 150), kGreen);
        EXPECT_EQ(at(150, 200), kRed) << "outside the innermost";
        EXPECT_EQ(at(250, 50), kRed) << "outside the band";
        EXPECT_EQ(at(600, 200), kBlack) << "outside the outermost";
        EXPECT_EQ(at(470, 20), kWhite) << "a later sibling";
        EXPECT_EQ(at(700, 20), kBlack);
        EXPECT_EQ(at(350, 450), kBlue) << "a later clip";
        EXPECT_EQ(at(20, 500), kRed) << "what the first clip left behind";
    }
}

TEST_F(GlRendererTest, ASpriteStencilLetsThroughWhereItsAlphaIsAboveTheThreshold) {
    constexpr std::uint8_t kAlphaOfBand[] = {0, 20, 200};
    const auto stencil = picture(90, [&](int x, int) { return Color{0, 0, 0, kAlphaOfBand[x / 30]}; });
    // A threshold of 1 lets even alpha 0 through. Otherwise the alpha must exceed it: 20 / 255 is
    // 0.08 and 200 / 255 is 0.78, so 0.5 leaves the last band, 30 * 90 = 2700 pixels.
    const std::pair<float, int> firstBandByThreshold[] = {{1, 0}, {0.000001f, 1}, {0.5f, 2}};

    for (const Ref<Node>& content :
         {Ref<Node>(fillAt({}, {999, 999}, kRed)), Ref<Node>(paintedScreen(kRed))}) {
        for (const auto& [threshold, firstBand] : firstBandByThreshold) {
            engine.scene().removeAllChildren();
            const auto clip = show(ClippingNode::create(stencil));
            clip->setAlphaThreshold(threshold);
            clip->addChild(content);
            draw();

            EXPECT_EQ(countInk(), (3 - firstBand) * 30 * 90) << threshold;
            EXPECT_EQ(at(100 + firstBand * 30, 100), kRed) << threshold;
        }
    }
}

TEST_F(GlRendererTest, ATranslucentFillIsEvenWhereItsStencilsShapesOverlap) {
    const auto ground = triangle({0, 100}, {600, 100}, {300, 410});
    // Overlaps the triangle from y 100 to 200, where the fill must still blend once. Red at half
    // strength is 128, and the blue after it halves that to 64.
    ground->drawSolidRect({0, 200}, {600, -900}, kWhite);
    for (const Color color : {kRed, kBlue}) {
        show(ClippingNode::create(ground))->addChild(fillAt({250, 360}, {500, 720}, color, 128));
    }
    draw();

    for (int y = 0; y < 400; ++y) ASSERT_THAT(at(300, y), IsNear(Color{64, 0, 128})) << y;
    EXPECT_EQ(at(550, 50), kBlack) << "beyond the fill";
    EXPECT_GT(countSmoothed(64), 100);
}

TEST_F(GlRendererTest, TextFillsItsBoxAndIsAsSharpWhenScaledUp) {
    const auto label = show(makeLabel("HIH", 200, kRed));
    label->setPosition(kScreen.center());
    draw();
    const long ink = countInk();
    const long smoothed = countSmoothed();
    EXPECT_GT(ink, 5000);
    EXPECT_EQ(at(640, 360), kRed);

    label->setFontSize(25);
    // 25 * 8 gives the same 200 as before, so glyphs rendered at their size on screen give the
    // same counts, while enlarged small ones would blur.
    label->setScale(8);
    draw();
    draw();
    EXPECT_EQ(countInk(), ink);
    EXPECT_EQ(countSmoothed(), smoothed);

    // Hides all ink only if no glyph reaches beyond the label's box.
    show(fillAt(label->getPosition(), label->getBoundingBox().size, kBlack));
    draw();
    EXPECT_EQ(countInk(), 0);
}

TEST_F(GlRendererTest, DrawsEveryKindOfFontAndMoreGlyphsThanTheAtlasHolds) {
    const auto label = show(makeLabel("", 60));
    label->setPosition(kScreen.center());
    const auto inkOf = [&](const std::string& text) {
        label->setString(text);
        draw();
        return countInk();
    };

    // A private-use character shows what a missing glyph looks like, so the borrowed ones must
    // differ from it.
    const long missing = inkOf("\U000F0000");
    for (const char* borrowed : {"ñ", "Ж", "月"})
        EXPECT_THAT(inkOf(borrowed), testing::AllOf(testing::Gt(0), testing::Ne(missing)));

    const long before = inkOf("Rover");
    // Black on black and behind the label, these 120 large glyphs add no ink. They can change the
    // count only by spoiling the label's own glyphs.
    for (int size = 300; size < 340; ++size) {
        show(makeLabel("WM@", size, kBlack), -1)->setPosition(kScreen.center());
    }
    EXPECT_EQ(inkOf("Rover"), before);

    ASSERT_TRUE(label->setBitmapFont("fonts/GROBOLD.fnt"));
    EXPECT_GT(inkOf("Rover"), 500);
}

TEST_F(GlRendererTest, ADamagedPictureIsLoggedOnceByNameAndDrawsNothing) {
    const std::string path =
        picture(64, [](int x, int y) { return x > y ? kRed : kWhite; })->getPictureName();
    std::string bytes = FileUtils::getStringFromFile(path);
    bytes.replace(bytes.find("IDAT") + 4, 20, 20, '\xFF');
    ASSERT_TRUE(FileUtils::writeAtomically(path, bytes));

    std::vector<std::string> log;
    const LogSink earlier = setLogSink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
    show(Sprite::create(path))->setPosition({200, 200});
    show(Sprite::create("no_such_picture.png"));
    draw();
    draw();
    // The sink writes to the local log, so it must be replaced before the test returns.
    setLogSink(earlier);

    EXPECT_THAT(log, testing::UnorderedElementsAre(HasSubstr(path), HasSubstr("no_such_picture.png")));
    EXPECT_EQ(countInk(), 0);
}

class LivePicturesTest : public GlRendererTest {
protected:
    LivePicturesTest() : GlRendererTest(kScreen, OffscreenRenderer::LatePictures::Skip) {}
};

TEST_F(LivePicturesTest, ALargePictureShowsOnceDecoded) {
    show(picture(600, [](int x, int y) { return x == y ? kWhite : kRed; }));
    draw();
    EXPECT_EQ(countInk(), 0);
    renderer->awaitPictures();
    draw();
    EXPECT_EQ(countInk(), 600 * 600);
}

class TallWindowTest : public GlRendererTest {
protected:
    // The 1280 x 720 scene fits at half size, 640 x 360, which leaves 240 of the window's height
    // to the letterbox.
    TallWindowTest() : GlRendererTest({640, 600}) {}
};

TEST_F(TallWindowTest, ACaptureHoldsTheSceneWithoutLetterboxOrOverlay) {
    // Centred on the scene's top-left corner, so a quarter of it shows: 100 x 100, or 50 x 50 at
    // half size.
    show(fillAt({0, 720}, {200, 200}, kRed));
    engine.director.overlay().addChild(paintedScreen(kBlue));
    const std::string first = files.path() + "first.png";
    for (const std::string& path : {first, files.path() + "second.png"}) {
        renderer->captureScreen(path);  // The second waits for the first.
        draw();
    }

    frame = readImage(first).value();
    EXPECT_EQ(frame.width(), 640);
    EXPECT_EQ(frame.height(), 360);
    EXPECT_EQ(at(0, 359), kRed);
    EXPECT_EQ(countInk(), 50 * 50);
    EXPECT_EQ(at(300, 100), kBlack);
}

}  // namespace
}  // namespace marevane::test
