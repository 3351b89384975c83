/*
 * Hashes a message fed in pieces of any length. Input counts the bits and passes the bytes to
 * append, which runs processBlock as soon as 64 of them have gathered and then starts the block
 * anew. The first Result pads the message and so closes it; later calls hand out the same words
 * without padding again.
 */
#include "framework/services/SHA1.h"

#include <bit>
#include <cstring>
#include <limits>
#include <span>

namespace marevane {
namespace {

constexpr std::size_t kRounds = 80;
constexpr std::size_t kLengthBytes = 8;

/// The round's logical function plus its constant.
std::uint32_t mix(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    if (round < 20) return ((b & c) | (~b & d)) + 0x5A827999;
    if (round < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
    if (round < 60) return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    return (b ^ c ^ d) + 0xCA62C1D6;
}

}  // namespace

void SHA1::Input(const void* bytes, std::size_t length) {
    // Comes before the state check, so an empty piece changes nothing even after Result.
    if (length == 0) return;
    // Dividing the room left, rather than multiplying length, keeps the comparison itself from
    // overflowing.
    const std::uint64_t room = (std::numeric_limits<std::uint64_t>::max() - bitCount_) / 8;
    if (computed_ || length > room) corrupted_ = true;
    if (corrupted_) return;
    bitCount_ += std::uint64_t{8} * length;
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), length)) append(byte);
}

SHA1& SHA1::operator<<(const char* text) {
    Input(text, std::strlen(text));
    return *this;
}

SHA1& SHA1::operator<<(unsigned char byte) {
    Input(byte);
    return *this;
}

SHA1& SHA1::operator<<(char character) {
    Input(character);
    return *this;
}

bool SHA1::Result(Digest& digest) {
    if (corrupted_) return false;
    if (!computed_) pad();
    computed_ = true;
    digest = words_;
    return true;
}

void SHA1::append(std::uint8_t byte) {
    block_[filled_++] = byte;
    if (filled_ < kBlockSize) return;
    processBlock();
    filled_ = 0;
}

void SHA1::pad() {
    // With 60 bytes in the block this makes 61; three zeros complete it, and 56 more in the next
    // block lead up to the length.
    append(0x80);
    while (filled_ != kBlockSize - kLengthBytes) append(0);
    // Highest byte first. The eighth byte fills the block, so append processes it and nothing
    // stays behind.
    for (std::size_t i = kLengthBytes; i-- > 0;) append(static_cast<std::uint8_t>(bitCount_ >> (8 * i)));
}

void SHA1::processBlock() {
    std::array<std::uint32_t, kRounds> schedule{};
    for (std::size_t i = 0; i < kBlockSize; ++i) schedule[i / 4] = schedule[i / 4] << 8 | block_[i];
    for (std::size_t t = kBlockSize / 4; t < kRounds; ++t) {
        schedule[t] = std::rotl(schedule[t - 3] ^ schedule[t - 8] ^ schedule[t - 14] ^ schedule[t - 16], 1);
    }

    Digest state = words_;
    for (std::size_t t = 0; t < kRounds; ++t) {
        const auto [a, b, c, d, e] = state;
        state = {std::rotl(a, 5) + mix(t, b, c, d) + e + schedule[t], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] += state[i];
}

}  // namespace marevane
