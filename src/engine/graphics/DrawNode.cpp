/*
 * Collects shapes in one store, which is kept between frames and handed whole to the renderer at
 * each draw.
 */
#include "engine/graphics/DrawNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Ref<DrawNode> DrawNode::create() {
    return make<DrawNode>();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    shapes_.addSegment({from, to, radius}, color);
}

void DrawNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    shapes_.addTriangle(a, b, c, color);
}

void DrawNode::drawTriangles(std::span<const Vec2> points, Color color) {
    // One or two leftover points are ignored: of 7 points, 6 are used. Adding to i, not
    // subtracting from the unsigned size, keeps an empty span from wrapping around.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        shapes_.addTriangle(points[i], points[i + 1], points[i + 2], color);
    }
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 opposite, Color color) {
    shapes_.addRect(corner, opposite, color);
}

void DrawNode::draw(Renderer& renderer, const Affine& nodeToWorld, float opacity) {
    if (opacity > 0) renderer.drawShapes(shapes_, nodeToWorld, opacity);
}

}  // namespace engine
