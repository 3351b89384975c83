#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Sprite.h"

namespace marevane {

/// Layers of flat colour, each seen through a stencil that is drawn as the landscape grows.
class ClippingSet {
public:
    /// Each layer joins `parent` at a z-order of its own, so that a fill never covers another set's light.
    /// The stencils count from `originX`, which keeps their numbers small on a long track.
    ClippingSet(engine::Node& parent, std::span<const engine::Color> colors, float originX);
    void removeFromParent();

    // Points are in the landscape's coordinates.
    void drawTriangles(std::size_t layer, std::span<const engine::Vec2> points, engine::Vec2 offset);
    void drawSolidRect(std::size_t layer, engine::Vec2 corner, engine::Vec2 opposite);

    void setColors(std::span<const engine::Color> colors);
    /// Does nothing while an earlier fade runs.
    void fadeTo(float seconds, int opacity);
    void placeColors(engine::Vec2 corner);

    float extent = 0;  ///< Where the drawing ends.

private:
    struct Layer {
        engine::Ref<engine::DrawNode> stencil;
        engine::Ref<engine::Sprite> image;
    };

    std::vector<Layer> layers_;
    engine::Vec2 origin_;
};

/// An endless landscape's drawing. Two sets take turns, so the older can go once it is off the screen.
class ClippingSets : public engine::Node {
public:
    /// Each set's turn lasts `turnWidth` points.
    ClippingSets(float turnWidth, std::span<const engine::Color> colors);

    /// The set to draw the next piece of the landscape into.
    ClippingSet& extend(float fromX, float toX);
    void clear();

    /// One for each layer, back to front.
    void setColors(std::span<const engine::Color> colors);
    const std::vector<engine::Color>& colors() const { return colors_; }
    void fadeTo(float seconds, int opacity);

    /// Keeps the colours over the screen, wherever the landscape has moved in this frame.
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld, float opacity) override;

private:
    const float turnWidth_;
    std::vector<engine::Color> colors_;
    std::array<std::optional<ClippingSet>, 2> sets_;
};

}  // namespace marevane
