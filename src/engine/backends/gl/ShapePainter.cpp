/*
 * Transforms shapes to pixels, drops what misses the view and hands the rest to the batch, whose
 * state is set first. Segments take one of two routes: a layer painted by itself draws them as
 * quads that the capsule shader rounds and smooths, while silhouettes and stencil marks get them
 * cut into triangles.
 */
#include "engine/backends/gl/ShapePainter.h"

#include "engine/backends/gl/Image.h"

namespace engine::gl {
namespace {

/// Segments with their round ends as triangles, for where there is no smoothing.
Shapes::Layer triangulate(const std::vector<Shapes::Segment>& segments) {
    constexpr int kStepsPerEnd = 12;
    Shapes::Layer layer;
    for (const auto& [from, to, radius] : segments) {
        // A quarter turn back from the segment's direction, so the half circle round `to` comes
        // first and the one round `from` closes the rim. From (0,0) to (10,0) with radius 2 it
        // passes (10,-2), (12,0), (10,2), (0,2), (-2,0) and (0,-2). A segment of no length gives a
        // full circle.
        const float start = std::atan2(to.y - from.y, to.x - from.x) - std::numbers::pi_v<float> / 2;
        std::vector<Vec2> rim;
        for (const int end : {0, 1}) {
            for (int step = 0; step <= kStepsPerEnd; ++step) {
                const float angle =
                    start + std::numbers::pi_v<float> * (end + static_cast<float>(step) / kStepsPerEnd);
                rim.push_back((end == 0 ? to : from) + Vec2{std::cos(angle), std::sin(angle)} * radius);
            }
        }
        for (std::size_t i = 2; i < rim.size(); ++i) layer.triangles.push_back({rim[0], rim[i - 1], rim[i]});
    }
    return layer;
}

}  // namespace

void ShapePainter::paintLayer(const Shapes::Layer& layer, Color color) {
    if (!layer.segments.empty()) {  // Asking for the other shader would end the batch under way.
        batch_.setState({region_, Shader::Capsule});
        strokeSegments(layer, color);
    }
    batch_.setState({region_});
    fillTriangles(layer, color);
    featherOutline(layer, color, Upright::Feathered);
}

void ShapePainter::paintSilhouette(const Shapes& shapes, Color color) {
    // Painting an opaque colour twice changes nothing, so it needs no coat.
    const int coat = color.a == kOpaque ? 0 : batch_.coatFor(color);
    batch_.setState({.region = region_, .blend = coat != 0, .coat = coat});
    // All bodies come before any edge strip, so a faint strip cannot take a pixel that another
    // layer fills.
    for (const Shapes::Layer& layer : shapes.layers()) {
        fillTriangles(layer, color);
        fillTriangles(triangulate(layer.segments), color);
    }
    batch_.setState({.region = region_, .coat = coat});
    // An upright edge shows no steps, and its faint strip would use up the coat where a neighbour joins on.
    const Upright upright = coat != 0 ? Upright::Hard : Upright::Feathered;
    for (const Shapes::Layer& layer : shapes.layers()) featherOutline(layer, color, upright);
}

// Leaves out the edge strips, which would count as covered and widen the mark.
void ShapePainter::mark(const Shapes& shapes) {
    batch_.setState({region_});
    for (const Shapes::Layer& layer : shapes.layers()) {
        fillTriangles(layer, kTransparent);
        fillTriangles(triangulate(layer.segments), kTransparent);
    }
}

void ShapePainter::fillTriangles(const Shapes::Layer& layer, Color color) {
    for (const auto& corners : layer.triangles) {
        const Vec2 a = toPixels_.apply(corners[0]);
        const Vec2 b = toPixels_.apply(corners[1]);
        const Vec2 c = toPixels_.apply(corners[2]);
        if (isInView(a, b, c, 0)) batch_.addTriangle({a, color}, {b, color}, {c, color});
    }
}

void ShapePainter::featherOutline(const Shapes::Layer& layer, Color color, Upright upright) {
    // Outward is to the right of an edge's direction; a mirroring transform, whose determinant is
    // negative, swaps the sides.
    const float reach = toPixels_.xAxis.cross(toPixels_.yAxis) < 0 ? -kFeather : kFeather;
    for (const auto& [ends, edge] : layer.outline) {
        const Vec2 from = toPixels_.apply(edge.from);
        const Vec2 to = toPixels_.apply(edge.to);
        if (from == to || !isInView(from, to, to, kFeather)) continue;
        if (upright == Upright::Hard && from.x == to.x) continue;

        const Vec2 along = (to - from) / (to - from).length();
        const Vec2 outward = Vec2{along.y, -along.x} * reach;
        batch_.addQuad({from, color}, {to, color}, {to + outward, kTransparent},
                       {from + outward, kTransparent});
    }
}

void ShapePainter::strokeSegments(const Shapes::Layer& layer, Color color) {
    // The square root of the area scale keeps the ends round: stretching by 2 one way and 8 the
    // other makes the radius 4 times as large.
    const float scale = std::sqrt(std::abs(toPixels_.xAxis.cross(toPixels_.yAxis)));
    for (const Shapes::Segment& segment : layer.segments) {
        const Vec2 from = toPixels_.apply(segment.from);
        const Vec2 to = toPixels_.apply(segment.to);
        const float radius = segment.radius * scale;
        // The shader's coverage falls from 1 half a pixel inside the radius to 0 half a pixel
        // outside, so the quad must reach that far.
        const float reach = radius + kFeather / 2;
        if (!isInView(from, to, to, reach)) continue;

        const float length = (to - from).length();
        // A segment of no length is a dot, for which any direction will do.
        const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
        const Affine placement{along, {-along.y, along.x}, (from + to) / 2};
        const auto corner = [&](float x, float y) {
            // For (10,20) to (30,20) with radius 3, corner(1, 1) is (13.5, 3.5) from the middle:
            // it lands on (33.5, 23.5) and carries {13.5, 3.5, 10, 3}.
            const Vec2 local{x * (length / 2 + reach), y * reach};
            return Vertex{placement.apply(local), color, {local.x, local.y, length / 2, radius}};
        };
        batch_.addQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    }
}

// Compares bounding boxes, so it may keep a triangle that just misses the view.
bool ShapePainter::isInView(Vec2 a, Vec2 b, Vec2 c, float margin) const {
    return std::max({a.x, b.x, c.x}) + margin > view_.minX() &&
           std::min({a.x, b.x, c.x}) - margin < view_.maxX() &&
           std::max({a.y, b.y, c.y}) + margin > view_.minY() &&
           std::min({a.y, b.y, c.y}) - margin < view_.maxY();
}

}  // namespace engine::gl
