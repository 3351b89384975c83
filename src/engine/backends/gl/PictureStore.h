#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/backends/gl/Batch.h"
#include "engine/backends/gl/GlTexture.h"
#include "engine/graphics/Texture.h"

namespace engine::gl {

/// A decoded picture. Level n is the file's image halved n times; only the levels that are needed exist.
struct Picture {
    std::optional<Color> flatColor;  ///< Set, and no level kept, when all pixels are alike.
    bool opaque = false;
    /// Where there is anything to see, in the file's pixels; empty unless that saves much.
    std::vector<Rect> ink;
    int firstLevel = 0;
    std::vector<GlTexture> levels;
};

/// Decodes pictures as they come into view, and drops those seen longest ago to keep to a budget.
class PictureStore {
public:
    explicit PictureStore(Batch& batch) : batch_(batch) {}

    /// Call when no triangles are waiting.
    void beginFrame(Size windowPixels, float pixelsPerPoint);

    /// The picture, with `level` or a finer one; a damaged one is transparent. With a threshold, its
    /// silhouette. Valid until the next call.
    const Picture& get(const Ref<Texture>& texture, int level, std::optional<std::uint8_t> threshold = {});

    /// The level to show when this many of the file's pixels fall on one of the window's.
    static int levelFor(float shrinkage);

private:
    struct Entry {
        Picture picture;
        float pixels = 0;
        std::uint64_t lastFrame = 0;
    };

    Batch& batch_;
    std::map<std::pair<Ref<Texture>, std::optional<std::uint8_t>>, Entry> entries_;
    float pixelsPerPoint_ = 1;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::gl
