#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A glyph's coverage of each pixel, top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// The outlines of one TrueType or OpenType file. Lengths are in ems and glyphs are named by their index.
class FontFace {
public:
    /// Shared by all who ask for the file. Null, and logged by name, when it is missing or damaged.
    static Ref<FontFace> load(const std::string& file);

    FontFace(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// From the top of a line to its baseline, chosen so that capitals and digits stand in its middle.
    float ascent() const;
    float lineHeight() const;

    /// 0, the face's sign for a missing character, when it has none.
    unsigned indexOf(char32_t character) const;
    float advance(unsigned index) const;
    float kerning(unsigned left, unsigned right) const;
    GlyphImage render(unsigned index, float pixelsPerEm) const;

private:
    float toEms(long units) const;

    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_;
};

}  // namespace engine
