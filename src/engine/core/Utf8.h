#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Every byte that is not part of a well-formed sequence becomes `kReplacementCharacter`.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
