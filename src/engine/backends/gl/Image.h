#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory, top row first, their colours multiplied by their alpha.
class Image {
public:
    /// Transparent.
    Image(int width, int height);

    /// Nothing when the file is missing or damaged.
    static std::optional<Image> decode(const std::string& path);
    /// The path never holds half a file.
    bool savePng(const std::string& path) const;

    int width() const;
    int height() const;
    std::span<Color> pixels();
    std::span<const Color> pixels() const;
    Color at(int x, int y) const { return pixels()[y * width() + x]; }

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
    explicit Image(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

constexpr Color kTransparent{0, 0, 0, 0};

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
