#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Shapes;
struct SpriteFrame;
struct TextLayout;

/// The area that a clip lets through: that of the shapes or of the picture, whichever is set.
struct Stencil {
    const Shapes* shapes = nullptr;
    const SpriteFrame* picture = nullptr;
    float alphaThreshold = 1;  ///< A picture counts where its alpha is above this; at 1, everywhere.
    Affine toWorld;
};

/// What nodes draw with, back to front. Whatever is out of view costs next to nothing.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Size visibleSize) = 0;
    /// The scene is drawn and the host's overlay comes next.
    virtual void endScene() = 0;
    virtual void endFrame() = 0;

    /// The frame's lower-left corner stands at the origin of `toWorld`.
    virtual void drawPicture(const SpriteFrame& frame, const Affine& toWorld, Color tint) = 0;
    virtual void drawShapes(const Shapes& shapes, const Affine& toWorld, float opacity) = 0;
    /// Text at rest is fitted to the pixels. While `resizing` that would make it tremble.
    virtual void drawText(const TextLayout& text, const Affine& toWorld, Color color, bool resizing) = 0;

    /// What the stencil points to must live until the matching `popClip`.
    virtual void pushClip(const Stencil& stencil) = 0;
    virtual void popClip() = 0;

    /// Writes the next frame, without the overlay, to a PNG file.
    virtual void captureScreen(const std::string& path) = 0;
};

/// Replaces the alpha. `opacity` runs from 0 to 1.
constexpr Color withOpacity(Color color, float opacity) {
    color.a = static_cast<std::uint8_t>(std::clamp(opacity * kOpaque + 0.5f, 0.0f, float{kOpaque}));
    return color;
}

}  // namespace engine
