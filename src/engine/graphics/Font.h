#pragma once

#include <map>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

class FontFace;

/// One character: an outline of a face, or a part of a bitmap font's picture. Lengths are in ems.
struct Glyph {
    float advance = 0;
    Ref<FontFace> face;
    unsigned index = 0;
    SpriteFrame picture;
    Vec2 pictureOffset;  ///< From the pen to the picture's lower-left corner.
};

/// Has a glyph for every character: what its own file lacks comes from the fallback faces. Lengths are in
/// ems.
class Font {
public:
    // Each is null, and logged by name, when the file is missing or damaged.
    static Ref<Font> loadOutlines(const std::string& file);
    /// The text form of the .fnt format. `imageOffset` is where the glyphs start in its picture, in points.
    static Ref<Font> loadBitmap(const std::string& file, Vec2 imageOffset);
    static Ref<Font> loadSystem();

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    /// The points per em that a bitmap font was drawn for.
    float naturalSize() const { return naturalSize_; }

    /// Valid as long as the font.
    const Glyph& glyph(char32_t character);
    float kerning(char32_t left, char32_t right);

private:
    Glyph findOutline(char32_t character) const;

    Ref<FontFace> face_;  ///< Null in a bitmap font.
    float ascent_ = 0;
    float lineHeight_ = 0;
    float naturalSize_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> bitmapKerning_;
};

}  // namespace engine
