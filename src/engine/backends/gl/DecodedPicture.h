#pragma once

#include <optional>
#include <vector>

#include "engine/backends/gl/Image.h"
#include "engine/graphics/Texture.h"

namespace engine::gl {

/// What spares work when a picture is drawn. As it stands, it describes a transparent one.
struct PictureTraits {
    std::optional<Color> flatColor = kTransparent;  ///< Set, and no level kept, when all pixels are alike.
    bool opaque = false;
    /// Where there is anything to see, in the file's pixels; empty unless that saves much.
    std::vector<Rect> ink;
    /// Level n is the file's image halved n times. Those before this one are not kept.
    int firstLevel = 0;
};

struct DecodedPicture {
    PictureTraits traits;
    std::vector<Image> levels;
};

/// With a threshold, the picture's silhouette. A damaged one is logged and transparent. Any thread may call.
DecodedPicture decodePicture(const Texture& texture, int firstLevel, std::optional<std::uint8_t> threshold);

}  // namespace engine::gl
