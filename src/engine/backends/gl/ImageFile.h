#pragma once

#include <optional>
#include <string>

#include "engine/backends/gl/Image.h"

namespace engine {

/// What is done to a picture as it is read. A PNG is read a few rows at a time, so that it never lies in
/// memory at its full size.
struct Reduction {
    std::optional<std::uint8_t> silhouetteThreshold;
    int halvings = 0;
};

/// A PNG or JPEG file. Nothing when it is missing or damaged.
std::optional<Image> readImage(const std::string& path, const Reduction& reduction = {});

/// The path never holds half a file.
bool writePng(const Image& image, const std::string& path);

}  // namespace engine
