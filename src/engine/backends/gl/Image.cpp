/*
 * Shrinks, pads, flips and thresholds premultiplied pixels in memory, and finds the parts worth
 * drawing. Operations that change the size return a new image, while the flip and the silhouette
 * work in place. `findInk` tests cells with `hasInk` and joins what it finds with `addStrip`.
 */
#include "engine/backends/gl/Image.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

/// Ink is looked for in squares of this many pixels a side.
constexpr int kInkCell = 8;

/// Works on two channels at a time, each in a 16-bit lane.
Color average(Color a, Color b, Color c, Color d) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
    // The 2 in each lane rounds to nearest: 255, 255, 0 and 0 give 512 >> 2 = 128. A lane reaches
    // at most 4 * 255 + 2 = 1022, so it does not spill into its neighbour.
    std::uint32_t even = 0x00020002;
    std::uint32_t odd = even;
    for (const Color color : {a, b, c, d}) {
        const auto bits = std::bit_cast<std::uint32_t>(color);
        even += bits & kLanes;
        odd += bits >> 8 & kLanes;
    }
    return std::bit_cast<Color>((even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8);
}

/// Whether any pixel of the cell, or next to it, shows.
bool hasInk(const Image& image, int left, int top) {
    // The margin of one pixel is clipped to the image: the cell at 8 looks at columns 7 to 16.
    const int from = std::max(left - 1, 0);
    const int to = std::min(left + kInkCell + 1, image.width());
    for (int y = std::max(top - 1, 0); y < std::min(top + kInkCell + 1, image.height()); ++y) {
        const auto row = image.row(y).subspan(from, to - from);
        if (std::ranges::any_of(row, [](Color pixel) { return pixel.a != 0; })) return true;
    }
    return false;
}

/// Makes a rectangle that ends just above `strip` and is as wide taller, or else adds the strip.
void addStrip(std::vector<Rect>& rects, const Rect& strip) {
    // Coordinates are whole multiples of the cell, so floats can be compared exactly.
    const auto above = std::find_if(rects.rbegin(), rects.rend(), [&strip](const Rect& rect) {
        return rect.maxY() == strip.minY() && rect.minX() == strip.minX() && rect.maxX() == strip.maxX();
    });
    if (above == rects.rend()) return rects.push_back(strip);
    above->size.height += strip.size.height;
}

}  // namespace

Image Image::halved() const {
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    auto out = half.pixels_.begin();
    for (int y = 0; y < height_; y += 2) {
        const auto upper = row(y);
        const auto lower = row(std::min(y + 1, height_ - 1));
        for (int x = 0; x < width_; x += 2) {
            // An odd last column is paired with itself, as is an odd last row, so 5 pixels become
            // 3.
            const int next = std::min(x + 1, width_ - 1);
            *out++ = average(upper[x], upper[next], lower[x], lower[next]);
        }
    }
    return half;
}

Image Image::extended(int width, int height) const {
    Image larger(width, height);
    auto out = larger.pixels_.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *out++ = at(std::min(x, width_ - 1), std::min(y, height_ - 1));
    }
    return larger;
}

void Image::flipVertically() {
    for (int y = 0; y < height() / 2; ++y) std::ranges::swap_ranges(row(y), row(height() - 1 - y));
}

void Image::makeSilhouette(std::uint8_t threshold) {
    for (Color& pixel : pixels()) pixel = pixel.a > threshold ? kWhite : kTransparent;
}

std::vector<Rect> Image::findInk() const {
    std::vector<Rect> rects;
    for (int y = 0; y < height(); y += kInkCell) {
        for (int x = 0; x < width(); x += kInkCell) {
            // A run of inked cells becomes one strip. The cell that ends it is known to be blank,
            // so the outer loop may step over it. Strips are made of whole cells and may reach
            // past the image: a width of 10 gives up to 16.
            const int start = x;
            while (x < width() && hasInk(*this, x, y)) x += kInkCell;
            if (x == start) continue;
            addStrip(rects, {{static_cast<float>(start), static_cast<float>(y)},
                             {static_cast<float>(x - start), static_cast<float>(kInkCell)}});
        }
    }
    return rects;
}

}  // namespace engine
