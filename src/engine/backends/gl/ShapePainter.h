#pragma once

#include "engine/backends/gl/Batch.h"
#include "engine/graphics/Shapes.h"

namespace engine::gl {

/// How far smoothing reaches beyond a shape, in pixels.
constexpr float kFeather = 1;

/// Turns a draw node's shapes into triangles. Outer edges get a strip that fades out over one pixel, which
/// costs a software driver far less than multisampling. Colours are premultiplied.
class ShapePainter {
public:
    ShapePainter(Batch& batch, const Affine& toPixels, const Region& region)
        : batch_(batch), toPixels_(toPixels), region_(region), view_(region.box.rect()) {}

    void paintLayer(const Shapes::Layer& layer, Color color);
    /// Everything in one colour, which is no darker where shapes overlap.
    void paintSilhouette(const Shapes& shapes, Color color);
    /// Changes the stencil count, and no colour, inside the shapes.
    void mark(const Shapes& shapes);

private:
    enum class Upright { Feathered, Hard };

    void fillTriangles(const Shapes::Layer& layer, Color color);
    void featherOutline(const Shapes::Layer& layer, Color color, Upright upright);
    void strokeSegments(const Shapes::Layer& layer, Color color);
    bool isInView(Vec2 a, Vec2 b, Vec2 c, float margin) const;

    Batch& batch_;
    Affine toPixels_;
    Region region_;
    Rect view_;
};

}  // namespace engine::gl
