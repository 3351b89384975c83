#include "engine/backends/gl/PictureStore.h"

namespace engine::gl {
namespace {

/// A picture out of view is kept this long, for it may only be blinking, and after that while all together
/// hold no more pixels than the window.
constexpr std::uint64_t kFramesKept = 30;
/// A picture of no more pixels than this is decoded at once, in about a millisecond.
constexpr float kSmallPicture = 30'000;
/// A level may be stretched by this much before a finer one is used.
constexpr float kMaxStretch = 1.2f;

float areaOf(Size size) {
    return size.width * size.height;
}

bool isReady(const std::future<DecodedPicture>& decoding) {
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void PictureStore::beginFrame(Size windowPixels, float pixelsPerPoint, bool complete) {
    pixelsPerPoint_ = pixelsPerPoint;
    complete_ = complete;

    // A texture that only this store still holds can never be drawn again.
    std::erase_if(entries_, [](const auto& entry) { return entry.first.first.use_count() == 1; });

    float pixels = 0;
    for (auto& [key, entry] : entries_) {
        if (isReady(entry.decoding)) upload(entry.decoding.get(), entry);
        pixels += entry.pixels;
    }
    while (pixels > areaOf(windowPixels)) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (frame_ - oldest->second.lastFrame < kFramesKept) break;
        pixels -= oldest->second.pixels;
        entries_.erase(oldest);
    }
    ++frame_;
}

const Picture& PictureStore::get(const Ref<Texture>& texture, int level,
                                 std::optional<std::uint8_t> threshold) {
    const auto [found, isNew] = entries_.try_emplace({texture, threshold});
    Entry& entry = found->second;
    entry.lastFrame = frame_;
    if (entry.decoding.valid() || (!isNew && level >= entry.picture.firstLevel)) return entry.picture;

    // Never coarser than its plain size needs, or a picture that grows would be decoded at every step.
    const int firstLevel = std::min(level, levelFor(texture->getPixelsPerPoint() / pixelsPerPoint_));
    if (complete_ || areaOf(texture->getPixelSize()) <= kSmallPicture) {
        upload(decodePicture(*texture, firstLevel, threshold), entry);
    } else {
        entry.decoding = std::async(std::launch::async, decodePicture, *texture, firstLevel, threshold);
    }
    return entry.picture;
}

void PictureStore::awaitDecoding() const {
    for (const auto& [key, entry] : entries_) {
        if (entry.decoding.valid()) entry.decoding.wait();
    }
}

int PictureStore::levelFor(float shrinkage) {
    constexpr int kLastLevel = 12;
    return std::clamp(std::ilogb(shrinkage * kMaxStretch), 0, kLastLevel);
}

void PictureStore::upload(DecodedPicture decoded, Entry& entry) {
    batch_.flush();  // Waiting triangles may show the levels that are replaced.
    entry.picture = {std::move(decoded.traits)};
    entry.pixels = 0;
    for (const Image& level : decoded.levels)
        entry.pixels += areaOf(entry.picture.levels.emplace_back(level).size());
}

}  // namespace engine::gl
