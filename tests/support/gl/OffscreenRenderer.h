#pragma once

#include <string>

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/gl/ImageFile.h"

namespace marevane::test {

/// The real renderer on real GL, with no display, for `TestEngineOptions::renderer`. One at a time.
class OffscreenRenderer : public engine::GlRenderer {
public:
    explicit OffscreenRenderer(engine::Size pixels = {1280, 720},
                               LatePictures latePictures = LatePictures::Await);

    /// Has the director draw a frame, overlay included, and gives its pixels.
    engine::Image screenshot();
    bool saveScreenshot(const std::string& path) { return writePng(screenshot(), path); }
};

}  // namespace marevane::test
