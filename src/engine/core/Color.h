#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;  ///< Used by draw nodes; a node's tint ignores it in favour of its opacity.

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGrey{166, 166, 166};
constexpr Color kRed{255, 0, 0};

constexpr int kOpaque = 255;

}  // namespace engine
