#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// What a draw node holds. Shapes with a point that is not finite are left out.
class Shapes {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius = 0;
    };

    /// The filled side is on the left.
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    /// Shapes of one colour that were added in a row.
    struct Layer {
        Color color;
        std::vector<Segment> segments;
        std::vector<std::array<Vec2, 3>> triangles;
        /// The edges that no two triangles share, and so the only ones to smooth. Keyed by their ends.
        std::map<std::array<float, 4>, Edge> outline;
    };

    void addSegment(const Segment& segment, Color color);
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// It adds nothing to the outline: upright edges are sharpest unsmoothed.
    void addRect(Vec2 corner, Vec2 opposite, Color color);

    const std::vector<Layer>& layers() const { return layers_; }
    Rect bounds() const { return {min_, {max_.x - min_.x, max_.y - min_.y}}; }
    /// Whether there is one rectangle and nothing else.
    bool isRect() const { return isRect_; }

private:
    Layer& layerFor(Color color, std::initializer_list<Vec2> points, float margin);

    std::vector<Layer> layers_;
    Vec2 min_;
    Vec2 max_;
    bool isRect_ = false;
};

}  // namespace engine
