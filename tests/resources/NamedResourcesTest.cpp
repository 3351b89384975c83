/*
 * Scans the game's source for quoted file names and checks that each one exists and can be
 * decoded. Lines are cut at the quotes, the pieces are filtered by their characters and extension,
 * and a table picks the decoder for each extension. Names that the code builds from a number
 * cannot be found this way and are added by hand. The same table filters and checks, so a new kind
 * of file goes unnoticed until it has an entry there.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <gtest/gtest.h>
#include <sndfile.hh>

#include "engine/backends/gl/ImageFile.h"
#include "resources/Resources.h"

namespace marevane::test {
namespace {

using engine::FileUtils;

/// Names in the code that it never opens: these are only compared with the name of a label's font.
const std::set<std::string> kNotResources = {"GROBOLD_DROP_SHADOW_BLUE.fnt", "GROBOLD_DROP_SHADOW_YELLOW.fnt",
                                             "GROBOLD_WHITE_STROKE.fnt"};

bool isPicture(const std::string& path) {
    return engine::readImage(path).has_value();
}

bool isSound(const std::string& path) {
    // A file that cannot be opened has no frames, so a missing sound and an empty one fail alike.
    return SndfileHandle(path).frames() > 0;
}

bool isDocument(const std::string& path) {
    // A document that parses but holds nothing is refused too.
    return !json::parse(FileUtils::getStringFromFile(path)).empty();
}

bool isFont(const std::string& path) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face is opened only if the library has started. Closing the library also frees the faces
    // opened with it, so the face needs no call of its own.
    const bool opens = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), 0, &face) == 0;
    FT_Done_FreeType(library);
    return opens;
}

bool hasContent(const std::string& path) {
    return !FileUtils::getStringFromFile(path).empty();
}

// The keys are compared exactly, so a font ending in .TTF needs an entry besides the one for .ttf.
const std::map<std::string, bool (*)(const std::string&)> kDecoders = {
    {".png", isPicture}, {".wav", isSound}, {".mp3", isSound},    {".json", isDocument}, {".TTF", isFont},
    {".ttf", isFont},    {".otf", isFont},  {".fnt", hasContent}, {".plist", hasContent}};

std::string extensionOf(const std::string& name) {
    // Includes the dot, as the keys of the table do. A bare ".png" counts as a name without an
    // extension and gives an empty text.
    return std::filesystem::path(name).extension();
}

/// Leaves out formats and the pieces that names are put together from.
bool looksLikeResource(const std::string& text) {
    // Takes an unsigned char because isalnum is undefined for negative values, which bytes beyond
    // ASCII can have. Braces, percent signs and spaces are not plain, so "planet_{}.png" is left
    // out.
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || std::string_view("_-./").find(c) != std::string_view::npos;
    };
    return !text.empty() && std::isalnum(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, isPlain) && kDecoders.contains(extensionOf(text));
}

/// Skips comments, and the files that the game writes itself.
void addQuotedNames(const std::string& source, std::set<std::string>& names) {
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("WritablePath") != std::string::npos) continue;
        // Without a comment, find gives npos and substr keeps the whole line. The space after the
        // slashes is part of the search, so "//" inside an address does not cut it.
        std::istringstream pieces(line.substr(0, line.find("// ")));
        // Code and quoted text alternate in the pieces and both are tested: open("a/b.png") gives
        // open(, a/b.png and a closing bracket, and only the middle one passes the filter.
        for (std::string piece; std::getline(pieces, piece, '"');) {
            if (looksLikeResource(piece) && !kNotResources.contains(piece)) names.insert(piece);
        }
    }
}

TEST(NamedResources, AllThatTheCodeNamesExistAndDecode) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MAREVANE_SOURCE_DIR)) {
        if (entry.is_regular_file()) addQuotedNames(FileUtils::getStringFromFile(entry.path()), names);
    }
    // If the scan found nothing, the loop at the end would pass without checking a file. This
    // well-known name guards against that.
    ASSERT_TRUE(names.contains("fonts/AGENCYB.TTF")) << "the scan is blind";
    // The numbered families, 15 + 5 + 2 = 22 pictures, whose full names appear nowhere in the
    // source.
    for (const auto& [family, count] : {std::pair{"planet", 15}, {"bg_gradient", 5}, {"meteorite", 2}}) {
        for (int number = 1; number <= count; ++number)
            names.insert(fmt::format("{}_{}.png", family, number));
    }

    // The lookup cannot throw: scanned names were filtered by the same table, and those added
    // above end in .png.
    for (const auto& name : names) EXPECT_TRUE(kDecoders.at(extensionOf(name))(resourcePath(name))) << name;
}

}  // namespace
}  // namespace marevane::test
