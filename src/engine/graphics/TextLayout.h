#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Font;
struct Glyph;

enum class TextAlignment { Left, Center, Right };

/// Lengths are in points.
struct TextStyle {
    Ref<Font> font;  ///< Null lays nothing out.
    float fontSize = 0;
    float lineHeight = 0;
    float maxLineWidth = 0;  ///< 0 for no limit.
    TextAlignment alignment = TextAlignment::Left;
};

/// Glyphs placed in a box, counted from its lower-left corner.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        Vec2 pen;  ///< On the baseline.
    };

    Ref<Font> font;  ///< Owns the glyphs.
    float fontSize = 0;
    Size size;  ///< As wide as the widest line; zero for an empty text.
    std::vector<Placed> glyphs;
};

/// Lines break at line feeds and, to keep to the greatest width, at blanks; inside a word only when it is
/// too wide by itself.
TextLayout layOutText(std::string_view utf8, const TextStyle& style);

/// On one line.
float measureText(std::string_view utf8, const TextStyle& style);

}  // namespace engine
