/*
 * Turns distances and player names into text fit for a label.
 */
#include "screens/common/Text.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace marevane {

using namespace engine;

namespace {

constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxBytesPerCharacter = 4;

}  // namespace

std::string metresText(int metres) {
    return std::to_string(metres) + " m";
}

std::string presentableName(std::string_view name) {
    // Even at four bytes each, 164 bytes hold 41 characters, so an overlong name is still noticed
    // below without decoding all of it.
    std::u32string text = decodeUtf8(name.substr(0, (kMaxNameLength + 1) * kMaxBytesPerCharacter));
    std::ranges::replace_if(
        text, [](char32_t character) { return character < U' '; }, U' ');
    if (text.size() > kMaxNameLength) text.replace(kMaxNameLength, text.size(), U"...");
    return encodeUtf8(text);
}

}  // namespace marevane
