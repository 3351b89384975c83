#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Needs no display and draws nothing.
class NullRenderer : public Renderer {
public:
    void beginFrame(Size) override {}
    void endScene() override {}
    void endFrame() override {}
    void captureScreen(const std::string&) override {}
};

}  // namespace engine
