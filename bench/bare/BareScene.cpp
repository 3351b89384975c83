/*
 * Draws a fixed picture with plain GL calls: an opaque gradient, stars blended over it, then four
 * flat shapes. The constructor links the programs and makes the textures, so a GL context must be
 * current by then. `draw` sets the tests, blending and viewport itself, because another renderer
 * may have drawn in the same context just before.
 */
#include "BareScene.h"

#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/backends/gl/Programs.h"

namespace marevane::test {

using namespace engine;

namespace {

// The corners run from -1 to 1 and texture coordinates from 0 to 1, hence the scaling: -1 gives 0
// and 1 gives 1.
constexpr const char* kVertexSource = R"(
    attribute vec4 position;
    varying vec2 at;
    void main() {
        gl_Position = position;
        at = position.xy * 0.5 + 0.5;
    })";
constexpr const char* kTexturedSource = R"(
    uniform sampler2D picture;
    varying vec2 at;
    void main() { gl_FragColor = texture2D(picture, at); })";
constexpr const char* kFlatSource = "void main() { gl_FragColor = vec4(0.9, 0.6, 0.2, 1.0); }";

constexpr Vec2 kScreen[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
/// A skyline, the ground, and its light and shadow.
constexpr Vec2 kShapes[][4] = {
    {{-1, -1}, {1, -1}, {1, -0.1f}, {-1, 0.1f}},
    {{-1, -1}, {1, -1}, {1, -0.3f}, {-1, -0.5f}},
    {{-1, -0.7f}, {0, -0.6f}, {0, -0.4f}, {-1, -0.5f}},
    {{0, -0.8f}, {1, -0.5f}, {1, -0.3f}, {0, -0.6f}},
};

template <class PixelAt>
GLuint makeTexture(int width, int height, PixelAt pixelAt) {
    std::vector<std::uint32_t> pixels(width * height);
    // Pixels are numbered row by row, so `pixelAt` gets y * width + x.
    for (std::uint32_t i = 0; i < pixels.size(); ++i) pixels[i] = pixelAt(i);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter needs mipmaps, and without them the texture would not be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 lets textures whose sides are not powers of two, such as 600, only be clamped.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

// The four corners must go round the shape in order, since they are drawn as a fan.
void drawQuad(const Vec2* corners) {
    glVertexAttribPointer(gl::kPosition, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

}  // namespace

// The gradient's lowest byte climbs from 0 to 59 over its 960 rows. Every 2003rd pixel is a star,
// 180 in all; as 2003 is no multiple of the width, they do not line up in columns.
BareScene::BareScene()
    : textured_(gl::linkProgram(kVertexSource, kTexturedSource)),
      flat_(gl::linkProgram(kVertexSource, kFlatSource)),
      gradient_(makeTexture(1, 960, [](std::uint32_t i) { return 0xFF402000 | i / 16; })),
      stars_(makeTexture(600, 600, [](std::uint32_t i) { return i % 2003 == 0 ? 0xFFFFFFFF : 0; })) {}

void BareScene::draw(Size pixels) const {
    // The scissor test would also limit the clearing below.
    for (const GLenum test : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_BLEND}) glDisable(test);
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glClear(GL_COLOR_BUFFER_BIT);
    glEnableVertexAttribArray(gl::kPosition);

    glUseProgram(textured_);
    glBindTexture(GL_TEXTURE_2D, gradient_);
    drawQuad(kScreen);
    glEnable(GL_BLEND);
    // For colours already multiplied by alpha: an empty pixel, all zero, leaves the gradient
    // unchanged.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, stars_);
    drawQuad(kScreen);

    glDisable(GL_BLEND);
    glUseProgram(flat_);
    for (const auto& shape : kShapes) drawQuad(shape);
}

}  // namespace marevane::test
