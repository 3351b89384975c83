/*
 * Holds the scene graph together: it edits the tree, derives transforms, draws in z-order and
 * keeps physics informed. The running state spreads downwards through enter and exit, which also
 * hand bodies to the world and take them back. Body counts spread upwards through countBodies, so
 * every ancestor knows whether a move concerns physics. The setters for position, rotation and
 * scale report real changes through moveBodies.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/app/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The world that the node's bodies belong in; null while it is not in the running scene.
PhysicsWorld* worldOf(Node& node) {
    const Scene* scene = node.isRunning() ? node.getScene() : nullptr;
    return scene ? &scene->getPhysicsWorld() : nullptr;
}

}  // namespace

Ref<Node> Node::create() {
    return make<Node>();
}

Node::Node() = default;

// Children and the body may be held elsewhere and live on, so their plain pointers back to this
// node are cleared.
Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
    if (body_) body_->node_ = nullptr;
}

void Node::addChild(const Ref<Node>& child, int zOrder) {
    Ref<Node> held = child;  // `child` may be an element of the old parent's list.
    Node& node = *held;
    node.removeFromParent();
    node.parent_ = this;
    node.zOrder_ = zOrder;
    // Equal z-orders keep the order added: a 0 put into 0, 0, 5 lands third.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), std::move(held));
    countBodies(node.bodiesWithin_);
    if (running_) node.enter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Ref<Node> self = retain(this);
    Director::getInstance().keepUntilFrameEnd(self);
    // Comes before the unlinking, because finding the world climbs through parent_, as does
    // correcting the ancestors' counts.
    exit();
    parent_->countBodies(-bodiesWithin_);
    std::erase(parent_->children_, self);
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Scene* Node::getScene() {
    return parent_ ? parent_->getScene() : dynamic_cast<Scene*>(this);
}

void Node::setPosition(Vec2 position) {
    if (std::exchange(position_, position) != position) moveBodies();
}

void Node::setRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) moveBodies();
}

void Node::setScale(float x, float y) {
    if (std::exchange(scale_, {x, y}) != Vec2{x, y}) moveBodies();
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().bounds({{}, contentSize_});
}

Affine Node::getNodeToParentTransform() const {
    Affine transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        transform.xAxis = Vec2{cosine, -sine} * scale_.x;
        transform.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    // A 100 by 50 box anchored at its middle and placed at (200, 100), unturned and unscaled, gets
    // the offset (150, 75).
    const Vec2 anchor{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    transform.offset = position_ - transform.applyToDirection(anchor);
    return transform;
}

Affine Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform()
                   : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverse().apply(world);
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect{{}, contentSize_}.contains(convertToNodeSpace(world));
}

void Node::run(ActionPtr action) {
    Director::getInstance().actions().add(*this, actions_.emplace_back(std::move(action)));
}

void Node::stopActionsByTag(int tag) {
    std::erase_if(actions_, [tag](const Ref<Action>& action) { return action->getTag() == tag; });
}

void Node::scheduleUpdate(int priority) {
    Director::getInstance().scheduler().scheduleUpdate(this, priority, [this](float seconds) {
        // Tested at each call, so updates pause while the node is out of the tree and resume when
        // it returns.
        if (running_) update(seconds);
    });
}

void Node::unscheduleUpdate() {
    Director::getInstance().scheduler().unscheduleUpdate(this);
}

void Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::setKeyListener(KeyListener listener) {
    keyListener_ = std::make_shared<KeyListener>(std::move(listener));
}

// During a step the old body's removal is only queued, but clearing node_ at once already silences
// its contacts. Clearing it first also lets the same body be set again without tripping the
// assertion that a body has one node. The new body needs its node before add, which places it by
// that node.
void Node::setPhysicsBody(Ref<PhysicsBody> body) {
    PhysicsWorld* world = worldOf(*this);
    if (body_) {
        if (world) world->remove(body_);
        body_->node_ = nullptr;
        countBodies(-1);
    }
    body_ = std::move(body);
    if (body_) {
        assert(!body_->node_);
        body_->node_ = this;
        countBodies(1);
        if (world) world->add(body_);
    }
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld, float opacity) {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    // With opacity_ at 51 of 255 and 0.5 from the parent this gives 0.1. Without cascading the
    // children start from 1 again, whatever came from above.
    const float ownOpacity = opacity * static_cast<float>(opacity_) / kOpaque;
    const float passedDown = cascadeOpacity_ ? ownOpacity : 1;

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
        (*child)->visit(renderer, toWorld, passedDown);
    }
    draw(renderer, toWorld, ownOpacity);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld, passedDown);
}

void Node::enter() {
    // Must be set first: worldOf gives null for a node that is not running.
    running_ = true;
    if (PhysicsWorld* world = body_ ? worldOf(*this) : nullptr) world->add(body_);
    for (const auto& child : children_) child->enter();
}

void Node::exit() {
    for (const auto& child : children_) child->exit();
    // Needs running_ still true to find the world. Within a step the removal is queued, and the
    // cleared flag then marks the body as gone.
    if (PhysicsWorld* world = body_ ? worldOf(*this) : nullptr) world->remove(body_);
    running_ = false;
    stopAllActions();
}

void Node::countBodies(int change) {
    for (Node* node = this; node; node = node->parent_) node->bodiesWithin_ += change;
}

// A node outside the running scene needs no report, since its body is placed when it enters.
void Node::moveBodies() {
    if (PhysicsWorld* world = bodiesWithin_ > 0 ? worldOf(*this) : nullptr) world->nodeMoved(*this);
}

}  // namespace engine
