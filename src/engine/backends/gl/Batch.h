#pragma once

#include <array>
#include <vector>

#include "engine/backends/gl/PixelBox.h"
#include "engine/backends/gl/Programs.h"
#include "engine/core/Color.h"

namespace engine::gl {

struct Vertex {
    Vec2 position;  ///< Window pixels, y up.
    Color color;    ///< Premultiplied.
    std::array<float, 4> coordinates{};
};

/// The pixels that a drawing may touch, and what it does to their stencil count.
struct Region {
    enum class Count { Keep, Raise, Lower };

    PixelBox box;
    int stencilCount = 0;  ///< Only pixels with this count are touched.
    Count change = Count::Keep;

    bool operator==(const Region&) const = default;
};

struct DrawState {
    Region region;
    Shader shader = Shader::Flat;
    unsigned texture = 0;
    bool blend = true;
    /// From `Batch::coatFor`: a pixel is painted at most once in a coat. 0 for no such limit.
    int coat = 0;

    bool operator==(const DrawState&) const = default;
};

/// Collects triangles, and hands them to GL in one call when the state changes.
class Batch {
public:
    /// Clears the window to black.
    void beginFrame(Size pixels);

    void setState(const DrawState& state) {
        if (state == state_) return;
        flush();
        state_ = state;
    }
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        vertices_.insert(vertices_.end(), {a, b, c});
    }
    /// The corners go round the quadrilateral.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
    /// `area` is mapped by `toPixels`; its lower-left corner shows the origin of `texture`.
    void addRect(const Rect& area, const Affine& toPixels, Color color, const Rect& texture = {});

    /// A new coat, or the one under way if it has this colour: a landscape made of several overlapping
    /// silhouettes is then as even as one.
    int coatFor(Color color);
    void flush();

private:
    void applyState();

    Programs programs_;
    DrawState state_;
    std::vector<Vertex> vertices_;
    Size pixels_;
    int coats_ = 0;
    Color coatColor_;
    bool masksCleared_ = false;  ///< Most frames need neither the depth nor the stencil buffer.
};

}  // namespace engine::gl
