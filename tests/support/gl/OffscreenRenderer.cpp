/*
 * Gives the GL renderer an offscreen window and turns a drawn frame into an image.
 */
#include "support/gl/OffscreenRenderer.h"

#include "engine/app/Director.h"

namespace marevane::test {

using namespace engine;

OffscreenRenderer::OffscreenRenderer(Size pixels, LatePictures latePictures)
    : GlRenderer(
          std::make_shared<GlWindow>(WindowOptions{.size = pixels, .mode = WindowOptions::Mode::Offscreen}),
          latePictures) {}

Image OffscreenRenderer::screenshot() {
    // Draws without an update, so a screenshot passes no game time.
    Director::getInstance().draw();
    Image image = readPixels();
    // OpenGL reads rows from the bottom up, and the image is to start with its top row.
    image.flipVertically();
    return image;
}

}  // namespace marevane::test
