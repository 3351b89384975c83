/*
 * Turns pictures, shapes and text into triangles for one shared batch, within the clips in force.
 * beginFrame works out the mapping from the visible area to window pixels and readies the batch,
 * the caches and the clips, so it precedes all drawing. Each draw call applies that mapping, skips
 * what lies outside the current clip and takes its region from the clip stack. endScene may
 * capture what has been drawn so far, and endFrame sends off the rest.
 */
#include "engine/backends/gl/GlRenderer.h"

#include <GLES2/gl2.h>

#include "engine/backends/gl/ImageFile.h"
#include "engine/backends/gl/PicturePainter.h"
#include "engine/backends/gl/ShapePainter.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextLayout.h"

namespace engine {

using namespace gl;

namespace {

/// Text that changes size is rendered at only this many sizes per doubling, and scaled between them.
constexpr float kSizesPerDoubling = 2;

// Rounds up in the logarithm, so the result is never below the size asked for. For 20 pixels, log2
// is about 4.32, doubled 8.64, rounded up 9, halved 4.5, which gives about 22.6.
float roundUpToStep(float pixelsPerEm) {
    return std::exp2(std::ceil(std::log2(pixelsPerEm) * kSizesPerDoubling) / kSizesPerDoubling);
}

}  // namespace

void GlRenderer::beginFrame(Size visibleSize) {
    const Size pixels = window_->getPixelSize();
    worldToPixels_ = letterbox(visibleSize, pixels);
    const PixelBox whole{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    // The clips start from this box, so nothing is drawn on the margins around the visible area
    // and they keep the black of the clear.
    view_ = whole.within(worldToPixels_.bounds({{}, visibleSize}));

    batch_.beginFrame(pixels);
    pictures_.beginFrame(pixels, worldToPixels_.xAxis.x, latePictures_ == LatePictures::Await);
    glyphs_.beginFrame();
    clips_.beginFrame(view_);
}

void GlRenderer::endScene() {
    if (capturePath_.empty()) return;

    Image image = readPixels();
    // Waits until an earlier capture is written, so no two are encoded at the same time.
    if (capture_.valid()) capture_.wait();
    capture_ = std::async(
        std::launch::async, [image = std::move(image), path = std::exchange(capturePath_, {})]() mutable {
            Image upright = std::move(image);  // Freed with the thread, not with the future.
            // GL delivers the bottom row first, while a PNG begins with the top row.
            upright.flipVertically();
            if (!writePng(upright, path)) logWarning("The screen capture \"{}\" could not be written", path);
        });
}

void GlRenderer::endFrame() {
    // The warm-up comes before the flush, which draws its triangles in this frame, and before the
    // count that chooses its state goes up.
    warmUpDriver();
    batch_.flush();
    ++frames_;
}

void GlRenderer::drawPicture(const SpriteFrame& frame, const Affine& toWorld, Color tint) {
    const Affine toPixels = worldToPixels_ * toWorld;
    const Rect area{{}, frame.size};
    if (!isInView(area, toPixels)) return;

    const PicturePainter painter(pictures_, frame, toPixels);
    // An upright picture of a single colour is a plain rectangle. fill can paint it in the shape
    // of an unwritten clip and so spare a stencil write.
    if (const auto flat = painter.flatColor(); flat && isUpright(toPixels)) {
        clips_.fill(toPixels.bounds(area), multiply(*flat, premultiply(tint)));
    } else {
        painter.paint(batch_, clips_.prepare(), premultiply(tint));
    }
}

void GlRenderer::drawShapes(const Shapes& shapes, const Affine& toWorld, float opacity) {
    const Affine toPixels = worldToPixels_ * toWorld;
    if (!isInView(shapes.bounds(), toPixels, kFeather)) return;

    ShapePainter painter(batch_, toPixels, clips_.prepare());
    for (const Shapes::Layer& layer : shapes.layers()) {
        // The layer's own alpha and the given opacity multiply: a half-transparent layer at
        // opacity 0.5 is drawn at a quarter.
        painter.paintLayer(layer, premultiply(withOpacity(layer.color, opacity * layer.color.a / kOpaque)));
    }
}

void GlRenderer::drawText(const TextLayout& text, const Affine& toWorld, Color color, bool resizing) {
    const Affine toPixels = worldToPixels_ * toWorld;
    const float em = text.fontSize;
    // Accents and tails may stick out of the text's box.
    if (text.glyphs.empty() || !isInView({{}, text.size}, toPixels, em * toPixels.yAxis.length() / 2)) return;

    // All outlines are drawn first under one state, and the picture glyphs follow, so they lie on
    // top where the two overlap.
    drawOutlines(text, toPixels, premultiply(color), resizing);
    for (const auto& [glyph, pen] : text.glyphs) {
        if (!glyph->picture.texture) continue;
        // Glyph measures are in ems and are scaled by the font size. At size 20, a picture offset
        // of 0.1 moves the picture 2 units from the pen.
        drawPicture(glyph->picture, toWorld * Affine{{em, 0}, {0, em}, pen + glyph->pictureOffset * em},
                    color);
    }
}

void GlRenderer::pushClip(const Stencil& stencil) {
    clips_.push(stencil, worldToPixels_ * stencil.toWorld);
}

void GlRenderer::popClip() {
    clips_.pop();
}

Image GlRenderer::readPixels() {
    // Megabytes of fresh memory are slow to come by, so another thread gets them while the driver draws.
    auto blank =
        std::async(std::launch::async, [view = view_] { return Image(view.width(), view.height()); });
    // Triangles still waiting in the batch must reach GL before the read, or the capture would
    // lack them.
    batch_.flush();
    glFinish();
    Image image = blank.get();
    // Only the view is read, which matches the size of the image made above and leaves the margins
    // out.
    glReadPixels(view_.left, view_.bottom, view_.width(), view_.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    return image;
}

bool GlRenderer::isInView(const Rect& area, const Affine& toPixels, float margin) const {
    return !clips_.box().within(toPixels.bounds(area), margin).isEmpty();
}

void GlRenderer::drawOutlines(const TextLayout& text, const Affine& toPixels, Color color, bool resizing) {
    // The larger of the two scales counts, so that stretched text has enough detail along its
    // longer direction. Text under one pixel per em is not drawn.
    const float shown = text.fontSize * std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
    if (shown < 1) return;

    // Text that is upright, evenly scaled, of steady size and within the atlas limit can be copied
    // pixel for pixel, and so may be placed on whole pixels.
    const bool fitted = !resizing && isUpright(toPixels) && toPixels.xAxis.x == toPixels.yAxis.y &&
                        toPixels.xAxis.x > 0 && shown <= GlyphAtlas::kMaxPixelsPerEm;
    const float rendered = std::min(resizing ? roundUpToStep(shown) : shown, GlyphAtlas::kMaxPixelsPerEm);
    // Size 40 shown at 60 pixels and rendered at 60 gives 2/3, which the mapping's scale of 1.5
    // brings back to one pixel per pixel. When the rendered size differs from the shown one, the
    // quad is scaled by the difference.
    const float pointsPerPixel = text.fontSize / rendered;
    // Origin and pen are rounded apart. For a pen of 5.3, origins 10.4 and 10.6 give 10 + 5 and 11
    // + 5, always 5 from the origin. Rounding the sums would give 16 both times, and the distance
    // would jump from 6 to 5.
    const auto snap = [](Vec2 point) { return Vec2{std::round(point.x), std::round(point.y)}; };

    batch_.setState({clips_.prepare(), Shader::Picture, glyphs_.texture()});
    for (const auto& [glyph, pen] : text.glyphs) {
        if (!glyph->face) continue;
        const GlyphAtlas::Slot slot = glyphs_.get(*glyph, rendered);
        // The two roundings keep the letters' spacing still while the text moves.
        const Affine placement =
            fitted ? Affine{.offset = snap(toPixels.offset) + snap(toPixels.applyToDirection(pen))}
                   : toPixels * Affine{{pointsPerPixel, 0}, {0, pointsPerPixel}, pen};
        batch_.addRect(slot.area, placement, color, slot.texture);
    }
}

/// A software driver compiles code for each state when it first meets it, which takes several frames' time.
/// Those that a race may need are met early, one a frame, by drawing nothing with them.
void GlRenderer::warmUpDriver() {
    const DrawState states[] = {{.shader = Shader::Capsule}, {.blend = false}, {}, {.coat = 1}};
    // No state is met in the first frame, when the count is 0. The next four frames take one each,
    // and later ones return here.
    if (frames_ == 0 || frames_ > std::size(states)) return;

    DrawState state = states[frames_ - 1];
    state.region.box = view_;
    batch_.setState(state);
    // The batch skips a flush without vertices, so something must be added. This rectangle spans
    // 0.1 to 0.2 of a pixel and misses the pixel's centre at 0.5, so it leaves no mark even in the
    // state without blending.
    batch_.addRect({{0.1f, 0.1f}, {0.1f, 0.1f}}, {}, kTransparent);
}

}  // namespace engine
