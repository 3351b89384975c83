#include "engine/backends/gl/PictureStore.h"

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

/// Pictures out of view are kept while all together hold no more pixels than this many windows.
constexpr float kBudgetInWindows = 3;
/// A level may be stretched by this much before a finer one is used.
constexpr float kMaxStretch = 1.2f;
constexpr int kSmallestLevelSide = 16;
/// Drawing a picture in pieces pays when it spares this many pixels, and this many more for every piece.
constexpr float kWorthSparing = 10'000;
constexpr float kCostOfPiece = 200;

float areaOf(Size size) {
    return size.width * size.height;
}

std::vector<Rect> findInkWorthUsing(const Image& image, int level) {
    std::vector<Rect> ink = image.findInk();
    auto spared = static_cast<float>(image.pixels().size());
    const auto scale = static_cast<float>(1 << level);
    for (Rect& rect : ink) {
        spared -= areaOf(rect.size) + kCostOfPiece;
        rect = {rect.origin * scale, {rect.size.width * scale, rect.size.height * scale}};
    }
    return spared > kWorthSparing ? ink : std::vector<Rect>{};
}

Picture load(const Texture& texture, int level, std::optional<std::uint8_t> threshold) {
    std::optional<Image> image = Image::decode(texture.getPath());
    if (!image || texture.getPixelSize() !=
                      Size{static_cast<float>(image->width()), static_cast<float>(image->height())}) {
        logWarning("The picture \"{}\" is damaged", texture.getName());
        return {kTransparent};
    }
    if (threshold) image->makeSilhouette(*threshold);

    const Color first = image->at(0, 0);
    if (std::ranges::all_of(image->pixels(), [first](Color pixel) { return pixel == first; })) {
        return {first, first.a == kOpaque};
    }

    for (int i = 0; i < level; ++i) image = image->halved();
    Picture picture{
        .opaque = std::ranges::all_of(image->pixels(), [](Color pixel) { return pixel.a == kOpaque; }),
        .ink = findInkWorthUsing(*image, level),
        .firstLevel = level};
    picture.levels.emplace_back(*image);
    while (std::max(image->width(), image->height()) > kSmallestLevelSide) {
        image = image->halved();
        picture.levels.emplace_back(*image);
    }
    return picture;
}

}  // namespace

void PictureStore::beginFrame(Size windowPixels, float pixelsPerPoint) {
    pixelsPerPoint_ = pixelsPerPoint;

    // A texture that only this store still holds can never be drawn again.
    std::erase_if(entries_, [](const auto& entry) { return entry.first.first.use_count() == 1; });

    float pixels = 0;
    for (const auto& [key, entry] : entries_) pixels += entry.pixels;
    while (pixels > kBudgetInWindows * areaOf(windowPixels)) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) break;
        pixels -= oldest->second.pixels;
        entries_.erase(oldest);
    }
    ++frame_;
}

const Picture& PictureStore::get(const Ref<Texture>& texture, int level,
                                 std::optional<std::uint8_t> threshold) {
    const auto [found, isNew] = entries_.try_emplace({texture, threshold});
    Entry& entry = found->second;
    if (isNew || level < entry.picture.firstLevel) {
        batch_.flush();
        // Never coarser than its plain size needs, or a picture that grows would be decoded at every step.
        entry = {load(*texture, std::min(level, levelFor(texture->getPixelsPerPoint() / pixelsPerPoint_)),
                      threshold)};
        for (const GlTexture& each : entry.picture.levels) entry.pixels += areaOf(each.size());
    }
    entry.lastFrame = frame_;
    return entry.picture;
}

int PictureStore::levelFor(float shrinkage) {
    constexpr int kLastLevel = 12;
    return std::clamp(std::ilogb(shrinkage * kMaxStretch), 0, kLastLevel);
}

}  // namespace engine::gl
