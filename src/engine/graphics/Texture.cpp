/*
 * Finds a picture file, takes its size from the header and makes a texture of name, path and size
 * without decoding a pixel. `load` sends absolute paths straight to `read`, at one pixel per
 * point, and keeps resources in a shared map, at two. `measure` tries PNG first and JPEG second,
 * and applies the same size limits to both.
 */
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <map>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr float kResourcePixelsPerPoint = 2;
constexpr float kMaxSide = 4096;

/// Only resources are remembered: a file elsewhere may be replaced while the game runs.
struct LoadedResources : Singleton<LoadedResources> {
    std::map<std::string, Ref<Texture>> textures;
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    // Without the cast, a byte above 0x7F could widen to a negative number and set the higher
    // bits.
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Size> measurePng(std::string_view bytes) {
    // The `sv` suffix keeps the zero bytes, at which a plain C string would end. Width and height
    // follow directly after this start.
    constexpr auto kStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
    constexpr auto kEnd = "IEND\xAE\x42\x60\x82"sv;
    if (!bytes.starts_with(kStart) || bytes.rfind(kEnd) == std::string_view::npos) return std::nullopt;
    return Size{static_cast<float>(bigEndian(bytes, kStart.size(), 4)),
                static_cast<float>(bigEndian(bytes, kStart.size() + 4, 4))};
}

std::optional<Size> measureJpeg(std::string_view bytes) {
    constexpr auto kStart = "\xFF\xD8"sv;
    constexpr auto kEnd = "\xFF\xD9"sv;
    constexpr std::uint32_t kBaselineFrame = 0xFFC0;
    constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
    constexpr std::size_t kFrameHeaderSize = 9;
    if (!bytes.starts_with(kStart) || bytes.rfind(kEnd) == std::string_view::npos) return std::nullopt;

    // A segment is a two-byte marker, then a length that counts itself.
    for (std::size_t at = kStart.size(); at + kFrameHeaderSize <= bytes.size();
         at += 2 + bigEndian(bytes, at + 2, 2)) {
        // The size stands in the frame header, height before width. A segment at 2 with length 16
        // leads to the next at 20; even a length of 0 moves on by 2, so the loop ends.
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return Size{static_cast<float>(bigEndian(bytes, at + 7, 2)),
                        static_cast<float>(bigEndian(bytes, at + 5, 2))};
        }
    }
    return std::nullopt;
}

Ref<Texture> read(const std::string& file, float pixelsPerPoint) {
    std::string path = Director::getInstance().files().fullPathForFilename(file);
    const auto pixels = Texture::measure(FileUtils::getStringFromFile(path));
    if (!pixels) {
        logWarning("The picture \"{}\" is missing or damaged", file);
        return nullptr;
    }
    return std::make_shared<Texture>(file, std::move(path), *pixels, pixelsPerPoint);
}

}  // namespace

Ref<Texture> Texture::load(const std::string& file) {
    if (file.starts_with('/')) return read(file, 1);

    const auto [entry, isNew] = LoadedResources::getInstance().textures.try_emplace(file);
    // The entry exists before the file is read, so a failure stays in the map as null: it is
    // logged once and not tried again.
    if (isNew) entry->second = read(file, kResourcePixelsPerPoint);
    return entry->second;
}

std::optional<Size> Texture::measure(std::string_view bytes) {
    auto size = measurePng(bytes);
    if (!size) size = measureJpeg(bytes);
    const auto drawable = [](float side) { return side >= 1 && side <= kMaxSide; };
    return size && drawable(size->width) && drawable(size->height) ? size : std::nullopt;
}

Texture::Texture(std::string name, std::string path, Size pixels, float pixelsPerPoint)
    : name_(std::move(name)), path_(std::move(path)), pixels_(pixels), pixelsPerPoint_(pixelsPerPoint) {}

}  // namespace engine
