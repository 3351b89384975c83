#pragma once

#include <span>

#include "engine/graphics/Shapes.h"
#include "engine/scene/Node.h"

namespace engine {

/// Flat shapes with smooth edges, drawn in the order given.
class DrawNode : public Node {
public:
    static Ref<DrawNode> create();

    /// A line with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// Three points a triangle. Edges that two triangles share show no seam.
    void drawTriangles(std::span<const Vec2> points, Color color);
    /// Between two opposite corners.
    void drawSolidRect(Vec2 corner, Vec2 opposite, Color color);
    void clear() { shapes_ = {}; }

    const Shapes& getShapes() const { return shapes_; }

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld, float opacity) override;

private:
    Shapes shapes_;
};

}  // namespace engine
