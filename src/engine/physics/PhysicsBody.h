#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

struct cpBody;
struct cpShape;

namespace engine {

class Node;
class PhysicsWorld;

struct PhysicsMaterial {
    float density = 0.1f;  ///< Mass per square point.
    float restitution = 0.5f;
    float friction = 0.5f;
};

/// Two shapes meet when each one's category overlaps the other's collision mask; the contact listener
/// hears of it when the same holds for the contact-test masks. Only the low 30 bits count.
struct CollisionMasks {
    std::uint32_t category = ~0U;
    std::uint32_t collision = ~0U;
    std::uint32_t contactTest = 0;
};

/// Shapes that move as one, turning about their node's position. They scale with the node, and the mass
/// follows the scaled area. Values that are not finite are ignored, and so are shapes without area.
class PhysicsBody : public Object {
public:
    static Ref<PhysicsBody> createStatic();
    /// `baseMass` comes on top of the shapes' mass.
    static Ref<PhysicsBody> createDynamic(float baseMass = 0);

    PhysicsBody(bool dynamic, float baseMass);
    ~PhysicsBody() override;

    void addCircle(float radius, PhysicsMaterial material = {});
    /// Centred on the body.
    void addBox(Size size, PhysicsMaterial material = {});
    /// The convex hull of the points, which may come in any order.
    void addPolygon(std::span<const Vec2> points, PhysicsMaterial material = {});
    /// A closed, hollow outline of edges `border` thick on each side.
    void addEdgePolygon(std::span<const Vec2> points, PhysicsMaterial material = {}, float border = 1);
    std::size_t getShapeCount() const { return shapes_.size(); }

    Node* getNode() const { return node_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// For all the body's shapes. Takes effect at once, also inside a contact callback.
    void setMasks(CollisionMasks masks);
    /// The same bits as category, collision and contact-test mask.
    void setAllMasks(std::uint32_t bits) { setMasks({bits, bits, bits}); }
    const CollisionMasks& getMasks() const { return masks_; }
    std::uint32_t getCategory() const { return masks_.category; }

    /// What mass and moment are raised to when the shapes give less.
    void setLeastInertia(float mass, float moment);
    float getMass() const;
    /// The node's: degrees, clockwise.
    float getRotation() const;

    /// Points a second.
    Vec2 getVelocity() const;
    void setVelocity(Vec2 velocity);
    /// Radians a second, counter-clockwise.
    float getAngularVelocity() const;
    void setAngularVelocity(float velocity);
    void setVelocityLimit(float limit) { velocityLimit_ = limit; }
    void setAngularVelocityLimit(float limit) { angularVelocityLimit_ = limit; }

    void setGravityEnabled(bool enabled) { gravityEnabled_ = enabled; }

    /// At the centre. The impulse is in the body's own frame, so it turns with the body.
    void applyImpulse(Vec2 impulse);
    void resetForces();

private:
    friend class Node;
    friend class PhysicsWorld;

    /// Unscaled. One point is a circle's centre, two are an edge, more a convex polygon.
    struct Shape {
        std::vector<Vec2> points;
        float radius = 0;
        PhysicsMaterial material;
        cpShape* handle = nullptr;  ///< Exists while the body is in a world.
    };

    void addShape(Shape shape);
    void setScale(Vec2 scale);
    void addMassOf(const Shape& shape);
    void applyMass();
    /// Brings the simulation's shapes into line with `shapes_` and the scale.
    void createHandles();
    void freeHandles();
    void applyMasks();

    cpBody* handle_;
    std::vector<Shape> shapes_;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Vec2 scale_{1, 1};
    CollisionMasks masks_;
    int tag_ = 0;
    float baseMass_;
    double shapeMass_ = 0;
    double shapeMoment_ = 0;
    double leastMass_ = 0;
    double leastMoment_ = 0;
    float velocityLimit_ = std::numeric_limits<float>::infinity();
    float angularVelocityLimit_ = std::numeric_limits<float>::infinity();
    bool dynamic_;
    bool gravityEnabled_ = true;
};

}  // namespace engine
