/*
 * Supplies glyphs and kerning by character, from an outline face or from a parsed .fnt file. Both
 * loaders fill in the line metrics; glyph then looks characters up in a map, and on a first
 * request asks findOutline, which tries the font's own face and then the fallbacks. Outline fonts
 * are shared by file name, while each bitmap load builds a new font.
 */
#include "engine/graphics/Font.h"

#include <charconv>
#include <sstream>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/graphics/FontFace.h"

namespace engine {
namespace {

constexpr const char* kSystemFont = "fonts/fallback-2.ttf";
/// Each is opened only when those before it lack a character.
constexpr const char* kFallbackFonts[] = {"fonts/fallback-1.otf", kSystemFont, "fonts/fallback-3.ttf"};

struct LoadedFonts : Singleton<LoadedFonts> {
    std::map<std::string, Ref<Font>> outlines;
};

/// What follows ` name=` in a line of a .fnt file, to the end of the line.
std::string_view after(std::string_view line, const std::string& name) {
    // The leading blank and the equals sign make the whole name match, so "x" is not found inside
    // "xadvance" or at the end of a longer name.
    const std::string prefix = " " + name + "=";
    const std::size_t start = line.find(prefix);
    return start == std::string_view::npos ? "" : line.substr(start + prefix.size());
}

float number(std::string_view line, const std::string& name) {
    const std::string_view text = after(line, name);
    // Stays 0 when the field is absent. Parsing stops at the first character that is no digit, so
    // the rest of the line does no harm.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

char32_t character(std::string_view line, const std::string& name) {
    // Converting a negative float to an unsigned type is undefined, hence the floor at 0.
    return static_cast<char32_t>(std::max(number(line, name), 0.0f));
}

std::string quoted(std::string_view line, const std::string& name) {
    const std::string_view text = after(line, name);
    return std::string(text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : "");
}

Glyph bitmapGlyph(std::string_view line, const Ref<Texture>& page, Vec2 imageOffset, float em, float ascent) {
    const Vec2 corner = Vec2{number(line, "x"), number(line, "y")} + imageOffset * page->getPixelsPerPoint();
    const Size pixels{number(line, "width"), number(line, "height")};
    // The file measures yoffset downward from the top of the line, but the offset wanted here runs
    // from the baseline to the picture's lower edge. With em 32, ascent 0.75, yoffset 4 and height
    // 20, it is 0.75 - 24 / 32 = 0, so the glyph stands on the baseline.
    return {.advance = number(line, "xadvance") / em,
            .picture = {page, {corner, pixels}, {pixels.width / em, pixels.height / em}},
            .pictureOffset = {number(line, "xoffset") / em,
                              ascent - (number(line, "yoffset") + pixels.height) / em}};
}

}  // namespace

Ref<Font> Font::loadOutlines(const std::string& file) {
    // This is a reference into the map, so assigning to it below is what shares the font. After a
    // failed load the entry stays null and the next call tries again.
    Ref<Font>& font = LoadedFonts::getInstance().outlines[file];
    if (font) return font;

    Ref<FontFace> face = FontFace::load(file);
    if (!face) return nullptr;
    font = std::make_shared<Font>();
    font->ascent_ = face->ascent();
    font->lineHeight_ = face->lineHeight();
    font->face_ = std::move(face);
    return font;
}

Ref<Font> Font::loadBitmap(const std::string& file, Vec2 imageOffset) {
    std::istringstream lines(
        FileUtils::getStringFromFile(Director::getInstance().files().fullPathForFilename(file)));
    auto font = std::make_shared<Font>();
    Ref<Texture> page;
    float em = 0;  // Pixels.

    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("info ")) em = std::abs(number(line, "size"));
        // All later lengths are divided by em, so the info line must come first and give a size.
        // Otherwise reading ends here, page stays null and the load fails.
        if (em == 0) break;

        if (line.starts_with("common ")) {
            font->ascent_ = number(line, "base") / em;
            font->lineHeight_ = number(line, "lineHeight") / em;
        } else if (line.starts_with("page ")) {
            // The picture is looked up beside the .fnt file. Without a slash, rfind gives npos,
            // npos + 1 wraps to 0 and the folder is empty.
            page = Texture::load(file.substr(0, file.rfind('/') + 1) + quoted(line, "file"));
        } else if (line.starts_with("char ") && page) {
            // The ascent is worked into each glyph here, so the common line has to precede the
            // char lines.
            font->glyphs_[character(line, "id")] = bitmapGlyph(line, page, imageOffset, em, font->ascent_);
        } else if (line.starts_with("kerning ")) {
            font->bitmapKerning_[{character(line, "first"), character(line, "second")}] =
                number(line, "amount") / em;
        }
    }

    if (!page) {
        logWarning("The bitmap font \"{}\" is missing or damaged", file);
        return nullptr;
    }
    // An em of 64 pixels at 2 pixels per point gives a natural size of 32 points.
    font->naturalSize_ = em / page->getPixelsPerPoint();
    return font;
}

Ref<Font> Font::loadSystem() {
    return loadOutlines(kSystemFont);
}

const Glyph& Font::glyph(char32_t character) {
    // The result is stored even if no face has the character, so the search runs once per
    // character. Map entries do not move, which keeps earlier references valid as glyphs are
    // added.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = findOutline(character);
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    if (const auto pair = bitmapKerning_.find({left, right}); pair != bitmapKerning_.end())
        return pair->second;
    const Glyph& first = glyph(left);
    const Glyph& second = glyph(right);
    // Glyph indices mean something only within their own face, so a pair from two faces gets no
    // kerning. Bitmap glyphs have no face and end up at 0 too.
    return first.face && first.face == second.face ? first.face->kerning(first.index, second.index) : 0;
}

Glyph Font::findOutline(char32_t character) const {
    // Control characters such as a tab or line feed become an empty glyph with no advance.
    if (character < U' ') return {};

    const auto from = [character](const Ref<FontFace>& face) {
        if (!face) return Glyph{};
        const unsigned index = face->indexOf(character);
        return Glyph{face->advance(index), face, index};
    };
    if (Glyph own = from(face_); own.index != 0) return own;
    for (const char* file : kFallbackFonts) {
        if (Glyph borrowed = from(FontFace::load(file)); borrowed.index != 0) return borrowed;
    }
    // No face has the character, so this returns glyph 0 of the system font, its sign for a
    // missing character, with that glyph's advance.
    return from(FontFace::load(kSystemFont));
}

}  // namespace engine
