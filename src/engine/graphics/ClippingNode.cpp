/*
 * Draws its children through a clip that is pushed before the ordinary visit and popped after it.
 * The clip area comes from the stencil node, which is never drawn itself.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Ref<Node> stencil) {
    return make<ClippingNode>(std::move(stencil));
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld, float opacity) {
    if (!isVisible() || !stencil_->isVisible()) return;

    Stencil stencil{
        .alphaThreshold = alphaThreshold_,
        .toWorld = parentToWorld * getNodeToParentTransform() * stencil_->getNodeToParentTransform()};
    if (const auto* drawNode = dynamic_cast<const DrawNode*>(stencil_.get())) {
        // Borrowed, not copied: stencil_ owns the shapes and must keep them until popClip.
        stencil.shapes = &drawNode->getShapes();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(stencil_.get());
               sprite && sprite->getTexture()) {
        stencil.picture = &sprite->getSpriteFrame();
    } else {
        // Without a usable stencil the children are skipped altogether, not drawn unclipped.
        return;
    }

    renderer.pushClip(stencil);
    Node::visit(renderer, parentToWorld, opacity);
    renderer.popClip();
}

}  // namespace engine
