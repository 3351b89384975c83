#include "engine/backends/gl/DecodedPicture.h"

#include <algorithm>

#include "engine/backends/gl/ImageFile.h"
#include "engine/core/Log.h"

namespace engine::gl {
namespace {

constexpr int kSmallestLevelSide = 16;
/// Larger pictures are small on the screen only while they pop up, and get no smaller levels.
constexpr std::size_t kBackdropPixels = 100'000;
/// Drawing a picture in pieces pays when it spares this many pixels, and this many more for every piece.
constexpr float kWorthSparing = 10'000;
constexpr float kCostOfPiece = 200;

std::vector<Rect> findInkWorthUsing(const Image& image, int level) {
    std::vector<Rect> ink = image.findInk();
    auto spared = static_cast<float>(image.pixels().size());
    const auto scale = static_cast<float>(1 << level);
    for (Rect& rect : ink) {
        spared -= rect.size.width * rect.size.height + kCostOfPiece;
        rect = {rect.origin * scale, {rect.size.width * scale, rect.size.height * scale}};
    }
    return spared > kWorthSparing ? ink : std::vector<Rect>{};
}

}  // namespace

DecodedPicture decodePicture(const Texture& texture, int firstLevel, std::optional<std::uint8_t> threshold) {
    std::optional<Image> decoded = readImage(texture.getPath(), {threshold, firstLevel});
    if (!decoded) {
        logWarning("The picture \"{}\" is damaged", texture.getName());
        return {};
    }
    Image image = std::move(*decoded);

    const Color first = image.at(0, 0);
    if (std::ranges::all_of(image.pixels(), [first](Color pixel) { return pixel == first; })) {
        return {{first, first.a == kOpaque, {}, firstLevel}};
    }

    const bool opaque = std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == kOpaque; });
    DecodedPicture picture{{std::nullopt, opaque, findInkWorthUsing(image, firstLevel), firstLevel}};
    auto& levels = picture.levels;
    levels.push_back(std::move(image));
    if (levels.back().pixels().size() > kBackdropPixels) return picture;
    while (std::max(levels.back().width(), levels.back().height()) > kSmallestLevelSide) {
        levels.push_back(levels.back().halved());
    }
    return picture;
}

}  // namespace engine::gl
