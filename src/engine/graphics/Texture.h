#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// A picture file, shared by all who show it. It holds no pixels: the renderer decodes the file when the
/// picture first comes into view.
class Texture {
public:
    /// A resource name or an absolute path. Null, and logged by name, when it is missing or damaged.
    static Ref<Texture> load(const std::string& file);

    /// The size in pixels of a PNG or JPEG file with these bytes. Nothing for any other bytes, for a file
    /// that is cut short, and for a picture too large to draw.
    static std::optional<Size> measure(std::string_view bytes);

    Texture(std::string name, std::string path, Size pixels, float pixelsPerPoint);

    /// As given to `load`.
    const std::string& getName() const { return name_; }
    const std::string& getPath() const { return path_; }
    Size getPixelSize() const { return pixels_; }
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    /// Points.
    Size getContentSize() const {
        return {pixels_.width / pixelsPerPoint_, pixels_.height / pixelsPerPoint_};
    }

private:
    std::string name_;
    std::string path_;
    Size pixels_;
    float pixelsPerPoint_;
};

/// A part of a picture and the size at which it shows.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect pixels;  ///< From the picture's top-left corner.
    Size size;    ///< Points.
};

}  // namespace engine
