#include "support/gl/OffscreenRenderer.h"

#include "engine/app/Director.h"
#include "support/KeepLibrariesLoaded.h"

namespace marevane::test {

using namespace engine;

OffscreenRenderer::OffscreenRenderer(Size pixels, LatePictures latePictures)
    : GlRenderer(
          std::make_shared<GlWindow>(WindowOptions{.size = pixels, .mode = WindowOptions::Mode::Offscreen}),
          latePictures) {
    keepLibrariesLoaded();
}

Image OffscreenRenderer::screenshot() {
    Director::getInstance().draw();
    Image image = readPixels();
    image.flipVertically();
    return image;
}

}  // namespace marevane::test
