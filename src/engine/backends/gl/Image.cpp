#include "engine/backends/gl/Image.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <new>

#include <SDL_image.h>

namespace engine {
namespace {

constexpr int kBitsPerPixel = 32;
/// Ink is looked for in squares of this many pixels a side.
constexpr int kInkCell = 8;

/// Loads the codecs once, since SDL_image would do so from whichever thread needs them first.
void loadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Works on two channels at a time, each in a 16-bit lane.
Color average(Color a, Color b, Color c, Color d) {
    constexpr std::uint32_t kLanes = 0x00FF00FF;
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
    const int width = image.width();
    const int from = std::max(left - 1, 0);
    const int to = std::min(left + kInkCell + 1, width);
    for (int y = std::max(top - 1, 0); y < std::min(top + kInkCell + 1, image.height()); ++y) {
        const auto row = image.pixels().subspan(y * width + from, to - from);
        if (std::ranges::any_of(row, [](Color pixel) { return pixel.a != 0; })) return true;
    }
    return false;
}

/// Makes a rectangle that ends just above `strip` and is as wide taller, or else adds the strip.
void addStrip(std::vector<Rect>& rects, const Rect& strip) {
    const auto above = std::find_if(rects.rbegin(), rects.rend(), [&strip](const Rect& rect) {
        return rect.maxY() == strip.minY() && rect.minX() == strip.minX() && rect.maxX() == strip.maxX();
    });
    if (above == rects.rend()) return rects.push_back(strip);
    above->size.height += strip.size.height;
}

}  // namespace

Image::Image(int width, int height)
    : Image(SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32)) {}

Image::Image(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface) {
    if (!surface) throw std::bad_alloc();
}

std::optional<Image> Image::decode(const std::string& path) {
    loadCodecs();
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) return std::nullopt;

    Image image(decoded);
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        image = Image(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    for (Color& pixel : image.pixels()) {
        if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kTransparent : premultiply(pixel);
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    loadCodecs();
    const std::string partial = path + ".part";
    if (IMG_SavePNG(surface_.get(), partial.c_str()) == 0 &&
        std::rename(partial.c_str(), path.c_str()) == 0) {
        return true;
    }
    std::remove(partial.c_str());
    return false;
}

int Image::width() const {
    return surface_->w;
}

int Image::height() const {
    return surface_->h;
}

std::span<Color> Image::pixels() {
    return {static_cast<Color*>(surface_->pixels), static_cast<std::size_t>(width() * height())};
}

std::span<const Color> Image::pixels() const {
    return {static_cast<const Color*>(surface_->pixels), static_cast<std::size_t>(width() * height())};
}

Image Image::halved() const {
    const int columns = width();
    const int rows = height();
    Image half((columns + 1) / 2, (rows + 1) / 2);
    Color* out = half.pixels().data();
    for (int y = 0; y < rows; y += 2) {
        const Color* upper = &pixels()[y * columns];
        const Color* lower = y + 1 < rows ? upper + columns : upper;
        for (int x = 0; x < columns; x += 2) {
            const int next = std::min(x + 1, columns - 1);
            *out++ = average(upper[x], upper[next], lower[x], lower[next]);
        }
    }
    return half;
}

Image Image::extended(int width, int height) const {
    Image larger(width, height);
    Color* out = larger.pixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            *out++ = at(std::min(x, surface_->w - 1), std::min(y, surface_->h - 1));
    }
    return larger;
}

void Image::flipVertically() {
    const auto row = [this](int y) { return pixels().subspan(y * width(), width()); };
    for (int y = 0; y < height() / 2; ++y) std::ranges::swap_ranges(row(y), row(height() - 1 - y));
}

void Image::makeSilhouette(std::uint8_t threshold) {
    for (Color& pixel : pixels()) pixel = pixel.a > threshold ? kWhite : kTransparent;
}

std::vector<Rect> Image::findInk() const {
    std::vector<Rect> rects;
    for (int y = 0; y < height(); y += kInkCell) {
        for (int x = 0; x < width(); x += kInkCell) {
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
