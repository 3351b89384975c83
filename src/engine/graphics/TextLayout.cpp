/*
 * Turns UTF-8 text into glyph positions in a box whose y axis points up. The text is decoded, cut
 * into lines, measured for the widest line, and then walked again to place the glyphs. Breaking,
 * measuring and placing share `stepAt`, so their widths agree.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/graphics/Font.h"

namespace engine {
namespace {

using Text = std::u32string_view;

/// How far the pen moves for the character at `index`.
float stepAt(Text line, std::size_t index, const TextStyle& style) {
    const float kerning = index + 1 < line.size() ? style.font->kerning(line[index], line[index + 1]) : 0;
    return (style.font->glyph(line[index]).advance + kerning) * style.fontSize;
}

float widthOf(Text line, const TextStyle& style) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += stepAt(line, i, style);
    return width;
}

/// The number of characters on the text's first line.
std::size_t firstLineLength(Text text, const TextStyle& style) {
    const Text paragraph = text.substr(0, text.find(U'\n'));
    if (style.maxLineWidth <= 0) return paragraph.size();

    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += stepAt(paragraph, i, style);
        // Ends the line at the last blank up to here, or before this character if there is none.
        // With steps of 10 and a limit of 35, "ab cd" breaks after "ab" and "abcd" after "abc".
        // The first character stays however wide it is, so that the text gets shorter.
        if (width > style.maxLineWidth && i > 0) return std::min(paragraph.rfind(U' ', i), i);
    }
    return paragraph.size();
}

std::vector<Text> breakLines(Text text, const TextStyle& style) {
    std::vector<Text> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, firstLineLength(text, style)));
        text.remove_prefix(lines.back().size());
        // Drops the one character at the break; a line feed left in place would give empty lines
        // without end.
        if (text.starts_with(U'\n') || text.starts_with(U' ')) text.remove_prefix(1);
    }
    return lines;
}

/// The share of a line's spare width that goes to its left.
float leftShare(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

}  // namespace

TextLayout layOutText(std::string_view utf8, const TextStyle& style) {
    if (!style.font) return {};

    const std::u32string text = decodeUtf8(utf8);
    // The lines are views into `text`, which has to outlive them.
    const std::vector<Text> lines = breakLines(text, style);
    TextLayout layout{style.font, style.fontSize, {0, static_cast<float>(lines.size()) * style.lineHeight}};
    for (const Text line : lines) layout.size.width = std::max(layout.size.width, widthOf(line, style));

    // Two lines of height 20 with an ascent of 8 points get baselines at 32 and 12.
    float baseline = layout.size.height - style.font->ascent() * style.fontSize;
    for (const Text line : lines) {
        float x = (layout.size.width - widthOf(line, style)) * leftShare(style.alignment);
        for (std::size_t i = 0; i < line.size(); ++i) {
            layout.glyphs.push_back({&style.font->glyph(line[i]), {x, baseline}});
            x += stepAt(line, i, style);
        }
        baseline -= style.lineHeight;
    }
    return layout;
}

float measureText(std::string_view utf8, const TextStyle& style) {
    return style.font ? widthOf(decodeUtf8(utf8), style) : 0;
}

}  // namespace engine
