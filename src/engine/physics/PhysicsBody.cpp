/*
 * Wraps a Chipmunk body and the shapes given to it. Shapes are kept unscaled in `shapes_`, and an
 * `Outline` computes the scaled form when a mass or a Chipmunk shape is needed. Mass counts as
 * soon as a shape is added, while Chipmunk shapes are made only once the body has a world:
 * `createHandles` adds the missing ones and `freeHandles` removes them. A new scale redoes both.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <array>

#include "engine/physics/Chipmunk.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Square points. A sliver below this has no usable edge normals.
constexpr double kSmallestArea = 1e-4;
/// What a dynamic body without shapes gets, since the solver divides by both.
constexpr double kSmallestMass = 1;
constexpr double kSmallestMoment = 1;

/// A shape at its node's scale.
struct Outline {
    // One point makes a circle, two a segment, three or more a convex polygon, and none a polygon
    // that has collapsed.
    std::vector<cpVect> points;
    double radius;

    // A circle cannot become an ellipse, so the radius follows the larger factor: 5 at scale (2,
    // -3) becomes 15.
    Outline(std::span<const Vec2> unscaled, float unscaledRadius, Vec2 scale)
        : radius(unscaledRadius * std::max(std::abs(scale.x), std::abs(scale.y))) {
        for (const Vec2 p : unscaled) points.push_back(toChipmunk({p.x * scale.x, p.y * scale.y}));
        if (points.size() > 2) {
            // Works in place and drops inner points. It also restores the winding, which a
            // mirroring scale reverses. A hull of two corners is emptied, since it would otherwise
            // pass for a segment.
            const int corners = cpConvexHull(count(), points.data(), points.data(), nullptr, 0);
            points.resize(corners > 2 ? corners : 0);
        }
    }

    int count() const { return static_cast<int>(points.size()); }

    double area() const {
        if (count() == 0) return 0;
        if (count() == 1) return cpAreaForCircle(0, radius);
        if (count() == 2) return cpAreaForSegment(points[0], points[1], radius);
        return cpAreaForPoly(count(), points.data(), 0);
    }

    bool isSolid() const { return area() >= kSmallestArea; }

    // Taken about the body's origin, so that the moments of several shapes can be added.
    double moment(double mass) const {
        if (count() == 1) return cpMomentForCircle(mass, 0, radius, points[0]);
        if (count() == 2) return cpMomentForSegment(mass, points[0], points[1], radius);
        return cpMomentForPoly(mass, count(), points.data(), cpvzero, 0);
    }

    cpShape* create(cpBody* body) const {
        if (count() == 1) return cpCircleShapeNew(body, radius, points[0]);
        if (count() == 2) return cpSegmentShapeNew(body, points[0], points[1], radius);
        return cpPolyShapeNewRaw(body, count(), points.data(), 0);
    }
};

}  // namespace

Ref<PhysicsBody> PhysicsBody::createStatic() {
    return make<PhysicsBody>(false, 0.0f);
}

Ref<PhysicsBody> PhysicsBody::createDynamic(float baseMass) {
    return make<PhysicsBody>(true, baseMass);
}

PhysicsBody::PhysicsBody(bool dynamic, float baseMass)
    : handle_(dynamic ? cpBodyNew(kSmallestMass, kSmallestMoment) : cpBodyNewStatic()),
      baseMass_(isSane(baseMass) ? baseMass : 0),
      dynamic_(dynamic) {
    cpBodySetUserData(handle_, this);
    // Chipmunk passes in only its own body, so the user data leads back to ours. The limits apply
    // after gravity and damping; a velocity set above them stays until the next step.
    cpBodySetVelocityUpdateFunc(handle_, [](cpBody* body, cpVect gravity, cpFloat damping, cpFloat seconds) {
        const auto& self = *static_cast<PhysicsBody*>(cpBodyGetUserData(body));
        cpBodyUpdateVelocity(body, self.gravityEnabled_ ? gravity : cpvzero, damping, seconds);
        cpBodySetVelocity(body, cpvclamp(cpBodyGetVelocity(body), self.velocityLimit_));
        cpBodySetAngularVelocity(body, cpfclamp(cpBodyGetAngularVelocity(body), -self.angularVelocityLimit_,
                                                self.angularVelocityLimit_));
    });
    applyMass();
}

PhysicsBody::~PhysicsBody() {
    cpBodyFree(handle_);
}

void PhysicsBody::addCircle(float radius, PhysicsMaterial material) {
    addShape({{Vec2{}}, radius, material});
}

void PhysicsBody::addBox(Size size, PhysicsMaterial material) {
    const auto [x, y] = size.center();
    addPolygon(std::array<Vec2, 4>{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}, material);
}

void PhysicsBody::addPolygon(std::span<const Vec2> points, PhysicsMaterial material) {
    // Fewer points would be taken for a circle or a segment.
    if (points.size() > 2) addShape({{points.begin(), points.end()}, 0, material});
}

void PhysicsBody::addEdgePolygon(std::span<const Vec2> points, PhysicsMaterial material, float border) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder joins the last point to the first. Equal neighbours make no edge, and with
        // a border of 0 an edge has no area, so `addShape` drops it.
        const Vec2 next = points[(i + 1) % points.size()];
        if (next != points[i]) addShape({{points[i], next}, border, material});
    }
}

void PhysicsBody::setMasks(CollisionMasks masks) {
    masks_ = masks;
    applyMasks();
}

void PhysicsBody::setLeastInertia(float mass, float moment) {
    if (!isSane(mass) || !isSane(moment)) return;
    leastMass_ = mass;
    leastMoment_ = moment;
    applyMass();
}

float PhysicsBody::getMass() const {
    return static_cast<float>(cpBodyGetMass(handle_));
}

float PhysicsBody::getRotation() const {
    return node_ ? node_->getRotation() : 0;
}

Vec2 PhysicsBody::getVelocity() const {
    return fromChipmunk(cpBodyGetVelocity(handle_));
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (dynamic_ && isSane(velocity)) cpBodySetVelocity(handle_, toChipmunk(velocity));
}

float PhysicsBody::getAngularVelocity() const {
    return static_cast<float>(cpBodyGetAngularVelocity(handle_));
}

void PhysicsBody::setAngularVelocity(float velocity) {
    if (dynamic_ && isSane(velocity)) cpBodySetAngularVelocity(handle_, velocity);
}

void PhysicsBody::applyImpulse(Vec2 impulse) {
    // Both vectors are in the body's own axes, so the impulse turns with the body; at the origin
    // it adds no spin.
    if (dynamic_ && isSane(impulse)) cpBodyApplyImpulseAtLocalPoint(handle_, toChipmunk(impulse), cpvzero);
}

void PhysicsBody::resetForces() {
    cpBodySetForce(handle_, cpvzero);
    cpBodySetTorque(handle_, 0);
}

void PhysicsBody::addShape(Shape shape) {
    const auto& [density, restitution, friction] = shape.material;
    const bool sane = std::ranges::all_of(shape.points, [](Vec2 p) { return isSane(p); }) &&
                      std::ranges::all_of(std::array{shape.radius, density, restitution, friction},
                                          [](float value) { return value >= 0 && isSane(value); });
    // Judged at scale 1, not at the present one, because a shape that is flat now may become solid
    // with a later scale.
    if (!sane || !Outline(shape.points, shape.radius, {1, 1}).isSolid()) return;

    addMassOf(shapes_.emplace_back(std::move(shape)));
    applyMass();
    // Chipmunk takes no shapes during a step, so the work waits and keeps the body alive. By then
    // the body may have left its world, which `createHandles` checks.
    if (world_) world_->whenUnlocked([self = retain(this)] { self->createHandles(); });
}

void PhysicsBody::setScale(Vec2 scale) {
    if (std::exchange(scale_, scale) == scale) return;
    // The sums start again from zero, because mass grows with area: a 10 by 20 box of density 0.5
    // weighs 100, and 400 at scale 2.
    shapeMass_ = shapeMoment_ = 0;
    for (const Shape& shape : shapes_) addMassOf(shape);
    applyMass();
    // Must come before `createHandles`, which passes over shapes that still have a handle and
    // would leave them at the old scale.
    freeHandles();
    createHandles();
}

void PhysicsBody::addMassOf(const Shape& shape) {
    if (!dynamic_) return;
    const Outline outline(shape.points, shape.radius, scale_);
    if (!outline.isSolid()) return;
    const double mass = shape.material.density * outline.area();
    shapeMass_ += mass;
    shapeMoment_ += outline.moment(mass);
}

void PhysicsBody::applyMass() {
    if (!dynamic_) return;
    cpBodySetMass(handle_, std::max({baseMass_ + shapeMass_, leastMass_, kSmallestMass}));
    // The base mass adds nothing here; only shapes and the least moment raise it.
    cpBodySetMoment(handle_, std::max({shapeMoment_, leastMoment_, kSmallestMoment}));
}

void PhysicsBody::createHandles() {
    if (!world_) return;
    for (Shape& shape : shapes_) {
        // Two shapes added during one step queue two calls; the first makes both handles and the
        // second finds none missing.
        if (shape.handle) continue;
        const Outline outline(shape.points, shape.radius, scale_);
        if (!outline.isSolid()) continue;
        shape.handle = outline.create(handle_);
        cpShapeSetElasticity(shape.handle, shape.material.restitution);
        cpShapeSetFriction(shape.handle, shape.material.friction);
        cpSpaceAddShape(world_->space_, shape.handle);
    }
    applyMasks();
}

// Needs `world_` as long as there is a handle, so it has to run before the body forgets its world.
void PhysicsBody::freeHandles() {
    // Newest first, which is the order of the body's own list: each removal finds its shape at once.
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
        if (!shape->handle) continue;
        cpSpaceRemoveShape(world_->space_, shape->handle);
        cpShapeFree(std::exchange(shape->handle, nullptr));
    }
}

void PhysicsBody::applyMasks() {
    // Two shapes collide when each one's category is in the other's collision mask. The shape bit
    // is in no collision mask, and so causes no contact by itself.
    const cpShapeFilter filter{CP_NO_GROUP, (masks_.category & kGameBits) | kShapeBit,
                               (masks_.collision & kGameBits) | kQueryBit};
    for (const Shape& shape : shapes_) {
        if (shape.handle) cpShapeSetFilter(shape.handle, filter);
    }
}

}  // namespace engine
