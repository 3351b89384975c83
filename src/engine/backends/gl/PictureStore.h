#pragma once

#include <future>
#include <map>
#include <optional>
#include <vector>

#include "engine/backends/gl/Batch.h"
#include "engine/backends/gl/DecodedPicture.h"
#include "engine/backends/gl/GlTexture.h"

namespace engine::gl {

/// A picture in the driver's memory.
struct Picture : PictureTraits {
    std::vector<GlTexture> levels;
};

/// Decodes pictures as they come into view, and drops those seen longest ago to keep to a budget.
class PictureStore {
public:
    explicit PictureStore(Batch& batch) : batch_(batch) {}

    /// Call when no triangles are waiting. Unless the frame must be `complete`, large pictures are decoded
    /// on other threads and show a few frames late; they slide or grow into view, so nobody sees that.
    void beginFrame(Size windowPixels, float pixelsPerPoint, bool complete);

    /// The picture, with `level` or a finer one once that is decoded; with a threshold, its silhouette.
    /// Valid until it is asked for again.
    const Picture& get(const Ref<Texture>& texture, int level, std::optional<std::uint8_t> threshold = {});

    void awaitDecoding() const;

    /// The level to show when this many of the file's pixels fall on one of the window's.
    static int levelFor(float shrinkage);

private:
    struct Entry {
        Picture picture;
        std::future<DecodedPicture> decoding;
        float pixels = 0;
        std::uint64_t lastFrame = 0;
    };

    void upload(DecodedPicture decoded, Entry& entry);

    Batch& batch_;
    std::map<std::pair<Ref<Texture>, std::optional<std::uint8_t>>, Entry> entries_;
    float pixelsPerPoint_ = 1;
    bool complete_ = true;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
