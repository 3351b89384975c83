/*
 * Converts between UTF-8 bytes and UTF-32 characters, putting the replacement character in place
 * of malformed input instead of failing. Decoding takes one sequence at a time off the front.
 * Encoding chooses its length from the same table of lowest characters by which decoding refuses
 * overlong forms.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t kLongestSequence = 4;
/// The lowest character that needs a sequence of each length; anything below is an overlong form.
constexpr std::array<char32_t, kLongestSequence + 1> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
constexpr unsigned kContinuationTag = 0x80;
constexpr unsigned kContinuationMask = 0x3F;
constexpr unsigned kContinuationBits = 6;

// Surrogates are halves of UTF-16 pairs and not characters by themselves.
bool isCharacter(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !surrogate;
}

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The text must not be empty. A malformed sequence uses up one byte, so the caller moves on and
// tries again at the next byte.
Decoded decodeFirst(std::string_view text) {
    constexpr Decoded kMalformed{kReplacementCharacter, 1};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading ones give the length: 0xE2 is 11100010, so 3. A single one marks a continuation
    // byte, which cannot come first.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > kLongestSequence || length > text.size()) return kMalformed;

    // For the bytes E2 82 AC the code goes from 2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & ~kContinuationMask) != kContinuationTag) return kMalformed;
        code = (code << kContinuationBits) | (bits & kContinuationMask);
    }
    return code >= kLowestOfLength[length] && isCharacter(code) ? Decoded{code, length} : kMalformed;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const auto [character, length] = decodeFirst(text);
        result += character;
        text.remove_prefix(length);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t code : text) {
        if (!isCharacter(code)) code = kReplacementCharacter;
        std::size_t length = kLongestSequence;
        while (code < kLowestOfLength[length]) --length;

        // For length 3 the shift gives 0x1FE0, of which the cast to char keeps 0xE0, three ones
        // and a zero.
        const unsigned leadTag = length == 1 ? 0 : 0xFF00U >> length;
        result += static_cast<char>(leadTag | (code >> (kContinuationBits * (length - 1))));
        for (std::size_t left = length - 1; left-- > 0;) {
            const unsigned bits = (code >> (kContinuationBits * left)) & kContinuationMask;
            result += static_cast<char>(kContinuationTag | bits);
        }
    }
    return result;
}

}  // namespace engine
