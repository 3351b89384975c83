#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {

class PhysicsBody;
class Renderer;
class Scene;

/// An element of the scene graph. A parent owns its children, and a child's position counts from the
/// lower-left corner of its parent's content box.
class Node : public Object {
public:
    static Ref<Node> create();
    Node();
    ~Node() override;

    /// Lower z-orders draw first, negative ones behind the parent, equal ones in the order added. A child
    /// that has a parent is taken from it first.
    void addChild(const Ref<Node>& child, int zOrder = 0);
    /// Adds the child and returns a handle to it.
    template <class T>
    Ref<T> add(Ref<T> child, int zOrder = 0) {
        addChild(child, zOrder);
        return child;
    }
    /// Stops the actions of this node and all below it. The node lives at least to the end of the frame.
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByName(std::string_view name) const;
    int getZOrder() const { return zOrder_; }
    /// Whether the node is part of the running scene or of the director's overlay.
    bool isRunning() const { return running_; }
    Scene* getScene();

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    void translate(Vec2 offset) { setPosition(position_ + offset); }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    /// The horizontal scale, for nodes that scale evenly.
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    /// The point of the content box that stands at the position, from (0, 0) to (1, 1).
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }

    /// Unscaled.
    Size getContentSize() const { return contentSize_; }
    float getWidth() const { return contentSize_.width; }
    float getHeight() const { return contentSize_.height; }
    void setContentSize(Size size) { contentSize_ = size; }

    /// The content box in the parent's coordinates.
    Rect getBoundingBox() const;
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    bool containsWorldPoint(Vec2 world) const;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255.
    int getOpacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Whether the children's opacity is multiplied by this node's. Off except in menu items.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// Actions advance only while the node is running. One started during a frame's actions takes its
    /// first step in the next frame.
    void run(ActionPtr action);
    void stopAllActions() { actions_.clear(); }
    void stopActionsByTag(int tag);
    bool hasRunningActions() const { return !actions_.empty(); }

    /// Has `update` called every frame while the node is running; lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    void setTouchListener(TouchListener listener);
    void setKeyListener(KeyListener listener);

    /// The body sits at the node's position and is in the physics world while the node is running.
    /// Replaces any earlier body; null only removes it.
    void setPhysicsBody(Ref<PhysicsBody> body);
    PhysicsBody* getPhysicsBody() const { return body_.get(); }

    /// Draws this node and its children. `opacity` (0 to 1) is what the parent passes down.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld, float opacity);

protected:
    /// Draws the node's own content; `opacity` (0 to 1) already includes its own.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*nodeToWorld*/, float /*opacity*/) {}

private:
    friend class ActionRunner;
    friend class Director;
    friend class InputDispatcher;
    friend class PhysicsWorld;

    void enter();
    void exit();
    void countBodies(int change);
    void moveBodies();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    int tag_ = -1;
    int zOrder_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;

    Color color_;
    int opacity_ = kOpaque;
    bool cascadeOpacity_ = false;
    bool visible_ = true;
    bool running_ = false;

    std::vector<Ref<Action>> actions_;
    Ref<const TouchListener> touchListener_;  // Shared, so that a handler may replace its own listener.
    Ref<const KeyListener> keyListener_;

    Ref<PhysicsBody> body_;
    int bodiesWithin_ = 0;  ///< Own and below, so that moving a branch without any costs nothing.
};

}  // namespace engine
