/*
 * Splits, trims, compares and escapes text byte by byte. compareVersions rests on explode, and
 * urlencode on char2hex, so a change to either helper shows in its caller. The in-place trims
 * change the caller's string and return a reference to it, which lets them be chained.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "framework/services/Utils.h"

namespace marevane {
namespace {

// Unlike the C library's, these do not depend on the locale.

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

bool isSafeInUrl(char c) {
    constexpr std::string_view kBesidesLetters = "0123456789!'()*~";
    return isUpper(c) || isLower(c) || kBesidesLetters.find(c) != std::string_view::npos;
}

long long versionPiece(const std::vector<std::string>& pieces, std::size_t index) {
    // A missing piece counts as 0, so 1.2 equals 1.2.0, and text after the digits is ignored: 3b
    // is 3.
    return index < pieces.size() ? std::strtoll(pieces[index].c_str(), nullptr, 10) : 0;
}

}  // namespace

std::vector<std::string> Utils::explode(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator find gives npos, which min turns into the end of the text;
        // start then passes it and the loop ends.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string& Utils::trim_right_inplace(std::string& text, std::string_view chars) {
    return text.erase(text.find_last_not_of(chars) + 1);  // npos + 1 is 0.
}

std::string& Utils::trim_left_inplace(std::string& text, std::string_view chars) {
    // Text made up of chars alone gives npos, which erases it all.
    return text.erase(0, text.find_first_not_of(chars));
}

std::string& Utils::trim_inplace(std::string& text, std::string_view chars) {
    return trim_left_inplace(trim_right_inplace(text, chars), chars);
}

std::string Utils::toLower(std::string text) {
    for (char& c : text) {
        if (isUpper(c)) c += 'a' - 'A';
    }
    return text;
}

std::string Utils::toUpper(std::string text) {
    for (char& c : text) {
        if (isLower(c)) c -= 'a' - 'A';
    }
    return text;
}

int Utils::compareVersions(std::string_view a, std::string_view b) {
    const std::vector<std::string> piecesOfA = explode(a, '.');
    const std::vector<std::string> piecesOfB = explode(b, '.');
    for (std::size_t i = 0; i < std::max(piecesOfA.size(), piecesOfB.size()); ++i) {
        // Compared as numbers, so 1.10 is above 1.9.
        const long long x = versionPiece(piecesOfA, i);
        const long long y = versionPiece(piecesOfB, i);
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

std::string Utils::urlencode(std::string_view text) {
    std::string encoded;
    // UTF-8 is escaped byte by byte: é becomes %c3%a9.
    for (const char c : text) encoded += isSafeInUrl(c) ? std::string(1, c) : "%" + char2hex(c);
    return encoded;
}

std::string Utils::char2hex(char byte) {
    // Without the cast a byte from 0x80 up could be negative and come out with a minus sign.
    return fmt::format("{:02x}", static_cast<unsigned char>(byte));
}

}  // namespace marevane
