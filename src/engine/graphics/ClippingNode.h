#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, a draw node or a sprite, would draw. The stencil is
/// placed like a child but is not one. Clipping nodes nest.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Ref<Node> stencil);

    explicit ClippingNode(Ref<Node> stencil) : stencil_(std::move(stencil)) {}

    /// A sprite stencil lets through where its alpha is above this. At 1, the default, its whole
    /// rectangle does.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Renderer& renderer, const Affine& parentToWorld, float opacity) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
};

}  // namespace engine
