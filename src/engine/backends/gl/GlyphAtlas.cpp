/*
 * Renders glyphs on first use into one square texture and remembers where each lies. `get` looks a
 * glyph up or has `render` place it on the current shelf, on the next one or, when the texture is
 * full, in an atlas started over. Those restarts are counted, and `beginFrame` answers repeated
 * ones with a larger texture.
 */
#include "engine/backends/gl/GlyphAtlas.h"

#include "engine/graphics/FontFace.h"

namespace engine::gl {
namespace {

constexpr int kSideStep = 600;
constexpr int kMaxSide = 3 * kSideStep;
/// Transparent pixels round a glyph: one that is drawn, so that its edge is filtered, and one that is not.
constexpr int kBorder = 2;

Image whiteWithBorder(const GlyphImage& glyph) {
    Image image(glyph.width + 2 * kBorder, glyph.height + 2 * kBorder);
    auto coverage = glyph.coverage.begin();
    for (int y = 0; y < glyph.height; ++y) {
        for (Color& pixel : image.row(y + kBorder).subspan(kBorder, glyph.width)) {
            const std::uint8_t alpha = *coverage++;
            // White multiplied by its alpha has the coverage in all four channels.
            pixel = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

}  // namespace

void GlyphAtlas::beginFrame() {
    if (!std::exchange(overflowed_, false)) overflows_ = 0;
    // The side goes from 600 to 1200 to 1800. A single overflow is let pass; two without a frame
    // free of them in between make the atlas grow.
    if (texture_ && (overflows_ < 2 || side_ == kMaxSide)) return;
    overflows_ = 0;
    side_ += kSideStep;
    texture_.emplace(side_);
    clear();
}

GlyphAtlas::Slot GlyphAtlas::get(const Glyph& glyph, float pixelsPerEm) {
    const auto key = std::tie(glyph.face, glyph.index, pixelsPerEm);
    if (const auto found = slots_.find(key); found != slots_.end()) return found->second;
    const Slot slot = render(glyph, pixelsPerEm);
    // Stored only after rendering, which may have emptied the map.
    slots_.emplace(key, slot);
    return slot;
}

GlyphAtlas::Slot GlyphAtlas::render(const Glyph& glyph, float pixelsPerEm) {
    const GlyphImage rendered = glyph.face->render(glyph.index, pixelsPerEm);
    const Image image = whiteWithBorder(rendered);
    if (!texture_ || rendered.coverage.empty() || std::max(image.width(), image.height()) > side_) return {};

    if (shelfUsed_ + image.width() > side_) {
        shelfTop_ += shelfHeight_;
        shelfHeight_ = shelfUsed_ = 0;
    }
    if (shelfTop_ + image.height() > side_) {
        // Waiting triangles still point at the old glyphs, so they are drawn before those are
        // overwritten.
        batch_.flush();
        clear();
        overflowed_ = true;
        ++overflows_;
    }
    texture_->replace(shelfUsed_, shelfTop_, image);

    const auto side = static_cast<float>(side_);
    const Size size{static_cast<float>(rendered.width + 2), static_cast<float>(rendered.height + 2)};
    const Vec2 fromPen{static_cast<float>(rendered.left - 1),
                       static_cast<float>(rendered.top + 1) - size.height};
    // Starts at the bottom row and has a negative height, because texture rows run down and the
    // area's y runs up. At the top of a 600 atlas, a glyph 12 high runs from 15/600 to 1/600.
    const Vec2 inAtlas{static_cast<float>(shelfUsed_ + 1), static_cast<float>(shelfTop_ + 1) + size.height};
    shelfUsed_ += image.width();
    shelfHeight_ = std::max(shelfHeight_, image.height());
    return {{fromPen, size}, {inAtlas / side, {size.width / side, -size.height / side}}};
}

void GlyphAtlas::clear() {
    slots_.clear();
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
}

}  // namespace engine::gl
