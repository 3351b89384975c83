#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Needs no display and draws nothing.
class NullRenderer : public Renderer {
public:
    void beginFrame(Size) override {}
    void endScene() override {}
    void endFrame() override {}
    void drawPicture(const SpriteFrame&, const Affine&, Color) override {}
    void drawShapes(const Shapes&, const Affine&, float) override {}
    void drawText(const TextLayout&, const Affine&, Color, bool) override {}
    void pushClip(const Stencil&) override {}
    void popClip() override {}

    /// Writes one black pixel, at once.
    void captureScreen(const std::string& path) override;
};

}  // namespace engine
