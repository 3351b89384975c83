/*
 * Puts images into OpenGL textures whose sides suit software drivers. Both constructors go through
 * `allocate`, which makes the name and leaves it bound, and the destructor gives the name back. A
 * GL context must be current for making, filling and deleting a texture.
 */
#include "engine/backends/gl/GlTexture.h"

#include <bit>

#include <GLES2/gl2.h>

namespace engine::gl {
namespace {

/// A software driver compiles its shaders anew for a side that is a power of two, and drops frames over it.
int avoidPowerOfTwo(int side) {
    // 1 and 2 both become 3 and 1024 becomes 1025, while 2048 and above stay as they are.
    constexpr int kAlwaysSupported = 2048;
    while (side < kAlwaysSupported && std::has_single_bit(static_cast<unsigned>(side))) ++side;
    return side;
}

}  // namespace

GlTexture::GlTexture(const Image& image) {
    const int width = avoidPowerOfTwo(image.width());
    const int height = avoidPowerOfTwo(image.height());
    if (width == image.width() && height == image.height()) {
        allocate(width, height, image.pixels().data());
    } else {
        allocate(width, height, image.extended(width, height).pixels().data());
    }
}

GlTexture::GlTexture(int side) {
    allocate(side, side, nullptr);
}

GlTexture::~GlTexture() {
    // The name is 0 after a move, and GL ignores that.
    glDeleteTextures(1, &name_);
}

void GlTexture::replace(int x, int y, const Image& image) const {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data());
}

void GlTexture::allocate(int width, int height, const Color* pixels) {
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // OpenGL ES 2 asks for clamping and a filter without mipmaps when a side is not a power of
    // two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine::gl
