#pragma once

#include <functional>
#include <vector>

#include "engine/physics/PhysicsBody.h"

struct cpArbiter;
struct cpConstraint;
struct cpSpace;

namespace engine {

struct PhysicsContact {
    PhysicsBody& a;
    PhysicsBody& b;
    Vec2 point;  ///< (0, 0) when the shapes separate.
};

/// Any member may be empty. Inside a callback, masks and velocities change at once; bodies that are
/// added, removed or moved follow when the step is over.
struct ContactListener {
    /// False drops the contact until the shapes part.
    std::function<bool(const PhysicsContact&)> onBegin;
    /// False drops the contact for this step.
    std::function<bool(const PhysicsContact&)> onPreSolve;
    /// Not called for a contact that ends because a body leaves the world.
    std::function<void(const PhysicsContact&)> onSeparate;
};

struct RayHit {
    PhysicsBody* body;
    Vec2 point;
};

/// Every position that crosses this interface is in scene coordinates.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// The running scene's.
    static PhysicsWorld& current();

    /// Names the node that is moved as the camera. The world is simulated relative to it, so moving it
    /// neither disturbs the bodies below it nor costs anything. It must not be turned or scaled, and its
    /// ancestors must stand still.
    void setFrame(Node* frame);

    Vec2 getGravity() const;
    void setGravity(Vec2 gravity);

    /// Advances the bodies; their nodes then follow.
    void step(float seconds);

    /// There is one listener. It ends with its owner.
    void setContactListener(const Object* owner, ContactListener listener);

    /// Every shape crossed, whatever its masks, in no set order. A ray that starts inside a shape
    /// reports its start.
    std::vector<RayHit> rayCast(Vec2 from, Vec2 to) const;
    /// The body of every shape at the point.
    std::vector<PhysicsBody*> queryPoint(Vec2 point) const;

    // Joints need both bodies in the world and leave with either. Joined bodies do not collide.
    void addPin(PhysicsBody& a, PhysicsBody& b, Vec2 pivot);
    /// Turns `b` against `a` at `rate` radians a second, clockwise: a wheel `b` drives to the right.
    void addMotor(PhysicsBody& a, PhysicsBody& b, float rate, float maxForce);

    std::size_t getBodyCount() const { return bodies_.size(); }

private:
    friend class Node;
    friend class PhysicsBody;

    /// Where a node is in the simulation.
    struct Pose;
    Pose poseOf(const Node* node) const;
    Vec2 frameOrigin() const;
    bool isWithinFrame(const Node* node) const;

    void add(const Ref<PhysicsBody>& body);
    void remove(const Ref<PhysicsBody>& body);
    void nodeMoved(Node& node);
    void placeBelow(Node& node);
    void place(PhysicsBody& body);
    void follow(PhysicsBody& body);
    void addJoint(PhysicsBody& a, PhysicsBody& b, std::function<cpConstraint*()> create);
    void whenUnlocked(std::function<void()> change);
    bool report(cpArbiter* arbiter, const std::function<bool(const PhysicsContact&)>& handler) const;

    cpSpace* space_;
    std::vector<Ref<PhysicsBody>> bodies_;
    std::vector<PhysicsBody*> outsideFrame_;
    std::vector<std::function<void()>> deferred_;
    Weak<Node> frame_;
    Weak<const Object> listenerOwner_;
    ContactListener listener_;
    bool stepping_ = false;
};

}  // namespace engine
