#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// What nodes draw with.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(Size visibleSize) = 0;
    /// The scene is drawn and the host's overlay comes next.
    virtual void endScene() = 0;
    virtual void endFrame() = 0;

    /// Writes the next frame, without the overlay, to a PNG file.
    virtual void captureScreen(const std::string& path) = 0;
};

}  // namespace engine
