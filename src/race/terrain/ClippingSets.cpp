/*
 * Shows a growing landscape as fills of flat colour cut to shape by stencils. The stencils move
 * with the landscape, while the fills are put back over the screen before each drawing. New pieces
 * go to one of two sets by their distance along the track, and a set is dropped whole once its end
 * has left the screen.
 */
#include "race/terrain/ClippingSets.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/graphics/ClippingNode.h"
#include "framework/Look.h"
#include "race/terrain/Mesh.h"

namespace marevane {

using namespace engine;

ClippingSet::ClippingSet(Node& parent, std::span<const Color> colors, float originX) : origin_{originX, 0} {
    for (int zOrder = 0; const Color color : colors) {
        const Layer layer{DrawNode::create(), makeFill(visibleSize(), color)};
        // The position gives back what the drawing methods subtract: with an origin of 50000, a
        // point at 50010 is stored as 10.
        layer.stencil->setPosition(origin_);
        layer.image->setAnchorPoint({});
        parent.add(ClippingNode::create(layer.stencil), zOrder++)->addChild(layer.image);
        layers_.push_back(layer);
    }
}

void ClippingSet::removeFromParent() {
    // The image's parent is the clipping node, so the stencil goes with it.
    for (const Layer& layer : layers_) layer.image->getParent()->removeFromParent();
}

void ClippingSet::drawTriangles(std::size_t layer, std::span<const Vec2> points, Vec2 offset) {
    layers_[layer].stencil->drawTriangles(shifted(points, offset - origin_), kWhite);
}

void ClippingSet::drawSolidRect(std::size_t layer, Vec2 corner, Vec2 opposite) {
    layers_[layer].stencil->drawSolidRect(corner - origin_, opposite - origin_, kWhite);
}

void ClippingSet::setColors(std::span<const Color> colors) {
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].image->setColor(colors[i]);
}

void ClippingSet::fadeTo(float seconds, int opacity) {
    const Sprite& first = *layers_.front().image;
    // The layers fade together, so the first speaks for all. Without this check a call in each
    // frame would pile up fades.
    if (first.hasRunningActions() || first.getOpacity() == opacity) return;
    for (const Layer& layer : layers_) layer.image->run(engine::fadeTo(seconds, opacity));
}

void ClippingSet::placeColors(Vec2 corner) {
    for (const Layer& layer : layers_) layer.image->setPosition(corner);
}

ClippingSets::ClippingSets(float turnWidth, std::span<const Color> colors)
    : turnWidth_(turnWidth), colors_(colors.begin(), colors.end()) {}

ClippingSet& ClippingSets::extend(float fromX, float toX) {
    // With turns of 4000, an end at 3900 picks set 0, 4100 picks set 1 and 8100 set 0 again. The
    // end must stay above -turnWidth_, or the remainder could be negative.
    const int turn = static_cast<int>(toX / turnWidth_) % 2;
    auto& chosen = sets_[turn];
    auto& other = sets_[1 - turn];
    if (!chosen) {
        chosen.emplace(*this, colors_, fromX);
    } else if (other && convertToWorldSpace({other->extent, 0}).x < 0) {
        other->removeFromParent();
        other.reset();
    }
    chosen->extent = toX;
    return *chosen;
}

void ClippingSets::clear() {
    removeAllChildren();
    sets_ = {};
}

void ClippingSets::setColors(std::span<const Color> colors) {
    colors_.assign(colors.begin(), colors.end());
    for (auto& set : sets_) {
        if (set) set->setColors(colors);
    }
}

void ClippingSets::fadeTo(float seconds, int opacity) {
    for (auto& set : sets_) {
        if (set) set->fadeTo(seconds, opacity);
    }
}

void ClippingSets::visit(Renderer& renderer, const Affine& parentToWorld, float opacity) {
    for (auto& set : sets_) {
        // With the parent moved to x = -3000 the fills go to 3000, which is the screen's corner
        // again. This must precede the drawing below, or they would lag a frame behind.
        if (set) set->placeColors(-parentToWorld.offset);
    }
    Node::visit(renderer, parentToWorld, opacity);
}

}  // namespace marevane
