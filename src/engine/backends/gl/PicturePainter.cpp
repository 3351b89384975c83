/*
 * Turns a sprite frame into textured or flat rectangles for a batch. The constructor picks the
 * detail level from the scale on screen and takes the picture from the store; `paint` and `mark`
 * then differ only in the state and tint they hand to `addTriangles`. That method adds one
 * rectangle, or just the inked pieces in view, so that fewer pixels are shaded.
 */
#include "engine/backends/gl/PicturePainter.h"

namespace engine::gl {
namespace {

int levelOf(const SpriteFrame& frame, const Affine& toPixels) {
    // File pixels per screen pixel, on the axis where the picture shrinks more. 400 file pixels
    // shown over 100 units at a scale of 2 give 400 / 200 = 2.
    return PictureStore::levelFor(
        std::max(frame.pixels.size.width / (frame.size.width * toPixels.xAxis.length()),
                 frame.pixels.size.height / (frame.size.height * toPixels.yAxis.length())));
}

const Picture& pictureOf(PictureStore& store, const SpriteFrame& frame, int level,
                         std::optional<float> threshold) {
    static const Picture kWholeRectangle{{kWhite, true}};
    if (!threshold) return store.get(frame.texture, level);
    // At 1 or more the whole rectangle counts, whatever its pixels hold. Below that the fraction
    // becomes an alpha, so 0.5 gives 127, and a negative one counts as 0.
    if (*threshold >= 1) return kWholeRectangle;
    return store.get(frame.texture, level, static_cast<std::uint8_t>(std::max(*threshold, 0.0f) * kOpaque));
}

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    const Vec2 high{std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())};
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Rect{low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

PicturePainter::PicturePainter(PictureStore& store, const SpriteFrame& frame, const Affine& toPixels,
                               std::optional<float> threshold)
    : frame_(frame),
      toPixels_(toPixels),
      level_(levelOf(frame, toPixels)),
      picture_(pictureOf(store, frame, level_, threshold)) {}

void PicturePainter::paint(Batch& batch, const Region& region, Color tint) const {
    const bool blend = !picture_.opaque || tint.a != kOpaque;
    addTriangles(batch, {.region = region, .shader = Shader::Picture, .blend = blend}, tint);
}

void PicturePainter::mark(Batch& batch, const Region& region) const {
    addTriangles(batch, {region, Shader::Cutout}, kTransparent);
}

void PicturePainter::addTriangles(Batch& batch, DrawState state, Color tint) const {
    if (picture_.flatColor) {
        if (picture_.flatColor->a == 0) return;
        state.shader = Shader::Flat;
        batch.setState(state);
        batch.addRect({{}, frame_.size}, toPixels_, multiply(*picture_.flatColor, tint));
        return;
    }

    const int lastLevel = picture_.firstLevel + static_cast<int>(picture_.levels.size()) - 1;
    // The wanted level may not be held: with a first level of 1, level 0 falls back on 1, at index
    // 0. The list must not be empty.
    const int level = std::clamp(level_, picture_.firstLevel, lastLevel);
    const GlTexture& texture = picture_.levels[level - picture_.firstLevel];
    state.texture = texture.name();
    batch.setState(state);

    // From here on, places are in the file's pixels, with y down.
    const Rect& shown = frame_.pixels;
    const Vec2 step{frame_.size.width / shown.size.width, frame_.size.height / shown.size.height};
    // Puts the lower left corner of the shown part, (minX, maxY) in the file, at the frame's
    // origin and flips y.
    const Affine fileToPixels =
        toPixels_ * Affine{{step.x, 0}, {0, -step.y}, {-shown.minX() * step.x, shown.maxY() * step.y}};
    // Measured from the texture, which may have been padded: one 1025 wide at level 1 spans 2050
    // file pixels.
    const Vec2 whole = Vec2{texture.size().width, texture.size().height} * static_cast<float>(1 << level);
    const auto add = [&](const Rect& part) {
        batch.addRect(part, fileToPixels, tint,
                      {{part.minX() / whole.x, part.minY() / whole.y},
                       {part.size.width / whole.x, part.size.height / whole.y}});
    };

    // Turned pieces could show cracks between them.
    const bool isWholeFile = shown.origin == Vec2{} && shown.size == frame_.texture->getPixelSize();
    if (picture_.ink.empty() || !isWholeFile || !isUpright(toPixels_)) return add(shown);

    // The view is taken back into file pixels. Overlapping with `shown` also trims ink that
    // reaches past the picture's edge.
    const auto inView = overlap(shown, fileToPixels.inverse().bounds(state.region.box.rect()));
    if (!inView) return;
    for (const Rect& piece : picture_.ink) {
        if (const auto part = overlap(piece, *inView)) add(*part);
    }
}

}  // namespace engine::gl
