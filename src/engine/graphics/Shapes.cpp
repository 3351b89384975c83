/*
 * Gathers shapes into layers of one colour while keeping the bounds and the outline up to date.
 * Each add method rejects points that are not finite, then calls layerFor, which widens the bounds
 * and picks the layer to append to.
 */
#include "engine/graphics/Shapes.h"

#include <algorithm>

namespace engine {
namespace {

/// Adds the edge to the outline, or removes it when another triangle has it too.
void toggleEdge(Shapes::Layer& layer, Vec2 from, Vec2 to) {
    const std::array forward{from.x, from.y, to.x, to.y};
    const std::array backward{to.x, to.y, from.x, from.y};
    // The smaller of the two directions is the key, so an edge matches however it is walked:
    // (0,0)-(1,0) and its reverse share {0, 0, 1, 0}. Ends must be exactly equal to match.
    const auto [edge, isNew] = layer.outline.try_emplace(std::min(forward, backward), Shapes::Edge{from, to});
    if (!isNew) layer.outline.erase(edge);
}

}  // namespace

void Shapes::addSegment(const Segment& segment, Color color) {
    if (!segment.from.isFinite() || !segment.to.isFinite() || !std::isfinite(segment.radius)) return;
    layerFor(color, {segment.from, segment.to}, segment.radius).segments.push_back(segment);
}

void Shapes::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    if (!a.isFinite() || !b.isFinite() || !c.isFinite()) return;
    // Makes the corners run counterclockwise, so that the filled side is on the left of each edge.
    // For (0,0), (0,1), (1,0) the cross product is -1, and the last two swap.
    if ((b - a).cross(c - a) < 0) std::swap(b, c);

    Layer& layer = layerFor(color, {a, b, c}, 0);
    layer.triangles.push_back({a, b, c});
    toggleEdge(layer, a, b);
    toggleEdge(layer, b, c);
    toggleEdge(layer, c, a);
}

void Shapes::addRect(Vec2 corner, Vec2 opposite, Color color) {
    if (!corner.isFinite() || !opposite.isFinite()) return;

    // Read before layerFor, which adds a layer; isRect_ is set after it, because layerFor clears
    // the flag.
    const bool isFirst = layers_.empty();
    Layer& layer = layerFor(color, {corner, opposite}, 0);
    layer.triangles.push_back({corner, {opposite.x, corner.y}, opposite});
    layer.triangles.push_back({corner, opposite, {corner.x, opposite.y}});
    isRect_ = isFirst;
}

Shapes::Layer& Shapes::layerFor(Color color, std::initializer_list<Vec2> points, float margin) {
    // Starts the bounds at a real point; otherwise they would always take in the origin.
    if (layers_.empty()) min_ = max_ = *points.begin();
    for (const Vec2 point : points) {
        min_ = {std::min(min_.x, point.x - margin), std::min(min_.y, point.y - margin)};
        max_ = {std::max(max_.x, point.x + margin), std::max(max_.y, point.y + margin)};
    }
    isRect_ = false;

    // Only the last layer is reused, which preserves the drawing order: red, blue, red makes three
    // layers.
    if (layers_.empty() || layers_.back().color != color) layers_.push_back({color});
    return layers_.back();
}

}  // namespace engine
