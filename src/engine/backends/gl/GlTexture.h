#pragma once

#include <utility>

#include "engine/backends/gl/Image.h"

namespace engine::gl {

/// An image in the driver's memory, filtered linearly and clamped at its edges.
class GlTexture {
public:
    explicit GlTexture(const Image& image);
    /// A square whose pixels are yet to be given.
    explicit GlTexture(int side);
    GlTexture(GlTexture&& other) noexcept : name_(std::exchange(other.name_, 0)), size_(other.size_) {}
    GlTexture& operator=(GlTexture&&) = delete;
    ~GlTexture();

    unsigned name() const { return name_; }
    /// May be a pixel more than the image's.
    Size size() const { return size_; }

    void replace(int x, int y, const Image& image) const;

private:
    void allocate(int width, int height, const Color* pixels);

    unsigned name_ = 0;
    Size size_;
};

}  // namespace engine::gl
