/*
 * Draws an avatar and encodes it as a PNG in memory, with zlib for the compression and the
 * checksums. `scanlines` paints the raw pixels, `deflated` packs them, and `chunk` frames each
 * part of the file. `avatarOf` derives the number from a checksum of the id, so the same id gives
 * the same picture each time.
 */
#include "server/Avatar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <zlib.h>

namespace marevane::server {
namespace {

constexpr int kSide = 100;

using Color = std::array<int, 3>;
constexpr std::array<Color, kAvatarCount> kBackgrounds = {{{63, 171, 174},
                                                           {232, 142, 72},
                                                           {122, 108, 196},
                                                           {214, 96, 110},
                                                           {92, 170, 108},
                                                           {72, 132, 206},
                                                           {206, 168, 62},
                                                           {182, 102, 176}}};

const Bytef* bytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::uint32_t checksum(std::string_view text) {
    return crc32_z(0, bytesOf(text), text.size());
}

/// How much of a pixel the figure covers, from 0 to 1.
double coverage(int x, int y) {
    const auto disc = [&](double centerY, double radius) {
        // The edge fades over one pixel: for a radius of 19, a distance of 18.5 gives 1, 19 gives
        // 0.5 and 19.5 gives 0.
        return std::clamp(radius + 0.5 - std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - centerY), 0.0, 1.0);
    };
    // The head spans y 20 to 58. The shoulders are a disc centred on the lower edge, so only its
    // upper half shows, from y 64 down.
    return std::max(disc(39, 19), disc(100, 36));
}

std::string scanlines(const Color& background) {
    std::string rows;
    for (int y = 0; y < kSide; ++y) {
        // Every row starts with its filter byte, which makes it 1 + 3 * 100 = 301 bytes long.
        rows += '\0';  // no filter
        for (int x = 0; x < kSide; ++x) {
            const double white = coverage(x, y);
            // Blends towards white: a channel of 63 at half coverage becomes 159.
            for (const int channel : background)
                rows += static_cast<char>(std::lround(std::lerp(channel, 255, white)));
        }
    }
    return rows;
}

std::string deflated(const std::string& plain) {
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(plain), plain.size()) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    // `compress` has replaced the upper bound in `size` with the length it really wrote; the rest
    // is cut off.
    packed.resize(size);
    return packed;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
            static_cast<char>(value)};
}

std::string chunk(const char* type, const std::string& data) {
    const std::string content = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(data.size()) + content + bigEndian(checksum(content));
}

}  // namespace

int avatarOf(std::string_view socialId) {
    return static_cast<int>(checksum(socialId) % kAvatarCount);
}

// Throws `std::out_of_range` for a number outside 0 to 7; `avatarOf` stays within it.
std::string avatarPng(int avatar) {
    // Written as a list of characters, because a string literal would end at the first zero.
    const std::string eightBitRgb = {8, 2, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(kSide) + bigEndian(kSide) + eightBitRgb) +
           chunk("IDAT", deflated(scanlines(kBackgrounds.at(avatar)))) + chunk("IEND", "");
}

}  // namespace marevane::server
