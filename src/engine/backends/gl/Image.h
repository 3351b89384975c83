#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

constexpr Color kTransparent{0, 0, 0, 0};

/// Pixels in memory, top row first, their colours multiplied by their alpha.
class Image {
public:
    /// Transparent.
    Image(int width, int height) : width_(width), height_(height), pixels_(width * height, kTransparent) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }
    std::span<Color> row(int y) { return pixels().subspan(y * width_, width_); }
    std::span<const Color> row(int y) const { return pixels().subspan(y * width_, width_); }
    Color at(int x, int y) const { return row(y)[x]; }

    /// Sides are rounded up.
    Image halved() const;
    /// Larger, with the last column and row repeated.
    Image extended(int width, int height) const;
    void flipVertically();
    /// Turns the pixels whose alpha is above `threshold` white, and the others transparent.
    void makeSilhouette(std::uint8_t threshold);

    /// Rectangles that do not overlap and hold every pixel that is not transparent, with one to spare all
    /// round for filtering.
    std::vector<Rect> findInk() const;

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

/// Channel by channel.
constexpr Color multiply(Color a, Color b) {
    const auto product = [](unsigned x, unsigned y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

constexpr Color premultiply(Color color) {
    return multiply(color, {color.a, color.a, color.a, kOpaque});
}

}  // namespace engine
