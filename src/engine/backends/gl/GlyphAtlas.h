#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/backends/gl/Batch.h"
#include "engine/backends/gl/GlTexture.h"
#include "engine/graphics/Font.h"

namespace engine::gl {

/// One texture of glyphs, each rendered at the size at which it shows. When full it starts afresh.
class GlyphAtlas {
public:
    struct Slot {
        Rect area;     ///< Pixels from the pen, y up. Empty for a blank.
        Rect texture;  ///< For `Batch::addRect`.
    };

    static constexpr float kMaxPixelsPerEm = 500;

    explicit GlyphAtlas(Batch& batch) : batch_(batch) {}

    /// Grows when the text on the screen does not fit. Call when no triangles are waiting.
    void beginFrame();

    unsigned texture() const { return texture_ ? texture_->name() : 0; }
    Slot get(const Glyph& glyph, float pixelsPerEm);

private:
    using Key = std::tuple<Ref<FontFace>, unsigned, float>;

    Slot render(const Glyph& glyph, float pixelsPerEm);
    void clear();

    Batch& batch_;
    std::optional<GlTexture> texture_;
    std::map<Key, Slot, std::less<>> slots_;
    int side_ = 0;
    int overflows_ = 0;  ///< In a row: since the last frame that had none.
    bool overflowed_ = false;
    // Glyphs stand side by side on shelves.
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfUsed_ = 0;
};

}  // namespace engine::gl
