/*
 * Keeps a Chipmunk space and the scene graph in agreement. Poses flow both ways: place copies a
 * node's pose into its body when the node or something above it moves, and after each step follow
 * copies the poses of dynamic bodies back to their nodes. Simulated positions are relative to the
 * frame node's origin, so points are shifted on their way in and out. The space is locked while it
 * steps, so changes asked for by callbacks wait in deferred_ and run in order afterwards.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "engine/app/Director.h"
#include "engine/physics/Chipmunk.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A node turns clockwise in degrees, a body counter-clockwise in radians.
constexpr double kAnglePerDegree = -std::numbers::pi / 180;
/// Points or radians a second; far beyond anything that is meant.
constexpr double kRunawaySpeed = 1e6;

/// Debian's Chipmunk2D greets standard output with two lines about its build, which are no player's concern.
cpSpace* newSpace() {
    // Output buffered earlier must reach the real descriptor first, or it would go to /dev/null
    // too. The second flush sends Chipmunk's lines there before the descriptor is put back. If no
    // descriptor can be had, the greeting simply shows.
    std::fflush(stdout);
    const int output = ::dup(STDOUT_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool silenced = output >= 0 && nowhere >= 0 && ::dup2(nowhere, STDOUT_FILENO) >= 0;
    cpSpace* space = cpSpaceNew();
    std::fflush(stdout);
    if (silenced) ::dup2(output, STDOUT_FILENO);
    if (output >= 0) ::close(output);
    if (nowhere >= 0) ::close(nowhere);
    return space;
}

PhysicsBody& bodyOf(const cpBody* handle) {
    return *static_cast<PhysicsBody*>(cpBodyGetUserData(handle));
}

/// Joints between very unequal bodies can make the solver diverge. Such a body is stopped where it is,
/// before its speed becomes a NaN. Chipmunk's own setters would abort on seeing one.
void stopIfRunaway(cpBody& body) {
    // The bias velocities count too, as they move the body apart from v and w. A NaN sum fails the
    // comparison below and is stopped as well.
    const double motion =
        cpvlength(body.v) + cpvlength(body.v_bias) + std::abs(body.w) + std::abs(body.w_bias);
    if (motion <= kRunawaySpeed) return;
    body.v = body.v_bias = cpvzero;
    body.w = body.w_bias = 0;

    // A joint starts the next step from its accumulated impulse, which would fling the body off
    // again. Pins and motors are what addPin and addMotor create.
    const auto forgetImpulse = [](cpBody*, cpConstraint* joint, void*) {
        if (cpConstraintIsPivotJoint(joint)) reinterpret_cast<cpPivotJoint*>(joint)->jAcc = cpvzero;
        if (cpConstraintIsSimpleMotor(joint)) reinterpret_cast<cpSimpleMotor*>(joint)->jAcc = 0;
    };
    cpBodyEachConstraint(&body, forgetImpulse, nullptr);
}

bool isInScene(const PhysicsBody& body) {
    return body.getNode() && body.getNode()->isRunning();
}

// Both directions must match. Category 1 with contactTest 2 and category 2 with contactTest 1 are
// reported; the default contactTest of 0 reports nothing.
bool isReported(const PhysicsBody& a, const PhysicsBody& b) {
    return (a.getCategory() & b.getMasks().contactTest) != 0 &&
           (b.getCategory() & a.getMasks().contactTest) != 0;
}

}  // namespace

struct PhysicsWorld::Pose {
    Affine transform;  ///< From the node's content box to the simulation.
    float rotation = 0;
    Vec2 scale{1, 1};
};

PhysicsWorld::PhysicsWorld() : space_(newSpace()) {
    cpCollisionHandler& handler = *cpSpaceAddDefaultCollisionHandler(space_);
    handler.userData = this;
    handler.beginFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
        const auto& world = *static_cast<PhysicsWorld*>(self);
        return world.report(arbiter, world.listener_.onBegin);
    };
    handler.preSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
        const auto& world = *static_cast<PhysicsWorld*>(self);
        return world.report(arbiter, world.listener_.onPreSolve);
    };
    handler.separateFunc = [](cpArbiter* arbiter, cpSpace*, void* self) {
        const auto& world = *static_cast<PhysicsWorld*>(self);
        // Chipmunk also calls this when a shape is taken out between steps. An empty onSeparate
        // must be caught here, because report would see only the lambda around it, which is never
        // empty.
        if (!world.stepping_ || !world.listener_.onSeparate) return;
        world.report(arbiter, [&](const PhysicsContact& contact) {
            world.listener_.onSeparate({contact.a, contact.b, {}});
            return true;
        });
    };
}

PhysicsWorld::~PhysicsWorld() {
    assert(bodies_.empty());  // They left when the scene stopped running.
    cpSpaceFree(space_);
}

PhysicsWorld& PhysicsWorld::current() {
    return Director::getInstance().getRunningScene()->getPhysicsWorld();
}

void PhysicsWorld::setFrame(Node* frame) {
    // It counts as holding a body, so that its moves are heard of even when it has none.
    if (frame_) frame_->countBodies(-1);
    if (frame) frame->countBodies(1);
    frame_ = frame;
    // Which bodies lie outside depends on the frame, and so does every simulated position, so both
    // are worked out afresh.
    outsideFrame_.clear();
    for (const auto& body : bodies_) {
        if (!isWithinFrame(body->node_)) outsideFrame_.push_back(body.get());
        place(*body);
    }
}

Vec2 PhysicsWorld::getGravity() const {
    return fromChipmunk(cpSpaceGetGravity(space_));
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (isSane(gravity)) cpSpaceSetGravity(space_, toChipmunk(gravity));
}

void PhysicsWorld::step(float seconds) {
    if (stepping_ || !isSane(seconds) || seconds <= 0) return;
    // Held until the function returns, so that the owner outlives the callbacks of this step.
    const auto listening = listenerOwner_.lock();
    if (!listening) listener_ = {};

    // The solver starts from the last step's impulses, scaled by the ratio of the two steps' lengths. After a
    // very short step that would blow jointed bodies apart, so they are never scaled up.
    space_->curr_dt = std::max<cpFloat>(space_->curr_dt, seconds);

    stepping_ = true;
    cpSpaceStep(space_, seconds);
    stepping_ = false;
    for (const auto& body : bodies_) stopIfRunaway(*body->handle_);

    // First, so that a node that a callback has moved takes its body along and not the other way round.
    for (const auto& change : std::exchange(deferred_, {})) change();
    for (const auto& body : bodies_) {
        if (body->dynamic_) follow(*body);
    }
}

// Waits for the end of a step, so a callback that sets a new listener does not destroy the
// function it is running in.
void PhysicsWorld::setContactListener(const Object* owner, ContactListener listener) {
    whenUnlocked([this, owner = Weak<const Object>(owner), listener = std::move(listener)] {
        listenerOwner_ = owner;
        listener_ = listener;
    });
}

std::vector<RayHit> PhysicsWorld::rayCast(Vec2 from, Vec2 to) const {
    struct Query {
        Vec2 from;
        Vec2 origin;
        std::vector<RayHit> hits;
    } query{from, frameOrigin(), {}};
    if (!isSane(from) || !isSane(to) || !isSane(query.origin)) return {};

    const auto collect = [](cpShape* shape, cpVect point, cpVect, cpFloat fraction, void* data) {
        auto& [start, origin, hits] = *static_cast<Query*>(data);
        // For a ray that starts inside a shape, Chipmunk gives the ray's end as the point.
        hits.push_back({&bodyOf(cpShapeGetBody(shape)),
                        fraction == 0 ? start : fromChipmunk(point + toChipmunk(origin))});
    };
    // With the frame at (100, 0), a ray from (150, 0) to (350, 0) is cast from (50, 0) to (250,
    // 0), and a hit at (120, 0) comes back as (220, 0).
    const cpVect origin = toChipmunk(query.origin);
    cpSpaceSegmentQuery(space_, toChipmunk(from) - origin, toChipmunk(to) - origin, 0, kQueryFilter, collect,
                        &query);
    return std::move(query.hits);
}

std::vector<PhysicsBody*> PhysicsWorld::queryPoint(Vec2 point) const {
    std::vector<PhysicsBody*> found;
    const auto collect = [](cpShape* shape, cpVect, cpFloat, cpVect, void* data) {
        static_cast<std::vector<PhysicsBody*>*>(data)->push_back(&bodyOf(cpShapeGetBody(shape)));
    };
    const Vec2 local = point - frameOrigin();
    if (isSane(local)) cpSpacePointQuery(space_, toChipmunk(local), 0, kQueryFilter, collect, &found);
    return found;
}

// The pivot is made relative to the frame at once, though a joint asked for in a callback is built
// later. The lambda may hold references because addJoint retains both bodies until it has run.
void PhysicsWorld::addPin(PhysicsBody& a, PhysicsBody& b, Vec2 pivot) {
    const Vec2 local = pivot - frameOrigin();
    if (!isSane(local)) return;
    addJoint(a, b, [&a, &b, local] { return cpPivotJointNew(a.handle_, b.handle_, toChipmunk(local)); });
}

void PhysicsWorld::addMotor(PhysicsBody& a, PhysicsBody& b, float rate, float maxForce) {
    if (!isSane(rate) || !isSane(maxForce) || maxForce < 0) return;
    addJoint(a, b, [&a, &b, rate, maxForce] {
        cpConstraint* motor = cpSimpleMotorNew(a.handle_, b.handle_, rate);
        cpConstraintSetMaxForce(motor, maxForce);
        return motor;
    });
}

void PhysicsWorld::addJoint(PhysicsBody& a, PhysicsBody& b, std::function<cpConstraint*()> create) {
    whenUnlocked([this, a = retain(&a), b = retain(&b), create = std::move(create)] {
        // Tested only when the change runs, so bodies added earlier in the same step already
        // count. Between two static bodies a joint would have nothing to move.
        if (a == b || a->world_ != this || b->world_ != this || !(a->dynamic_ || b->dynamic_)) return;
        cpConstraint* joint = create();
        cpConstraintSetCollideBodies(joint, cpFalse);
        cpSpaceAddConstraint(space_, joint);
    });
}

// Climbs until it meets the frame or runs past the root. Stopping at the frame leaves its position
// out, so bodies below it keep their coordinates when it moves. Past the root the frame's origin
// is subtracted: with the frame at (100, 0), scene point (300, 0) becomes (200, 0).
PhysicsWorld::Pose PhysicsWorld::poseOf(const Node* node) const {
    if (!node) return {.transform = {.offset = -frameOrigin()}};
    if (frame_ == node) return {};
    const Pose parent = poseOf(node->parent_);
    return {parent.transform * node->getNodeToParentTransform(),
            parent.rotation + node->rotation_,
            {parent.scale.x * node->scale_.x, parent.scale.y * node->scale_.y}};
}

Vec2 PhysicsWorld::frameOrigin() const {
    return frame_ ? frame_->getNodeToWorldTransform().offset : Vec2{};
}

bool PhysicsWorld::isWithinFrame(const Node* node) const {
    return node && node->parent_ && (frame_ == node->parent_ || isWithinFrame(node->parent_));
}

void PhysicsWorld::add(const Ref<PhysicsBody>& body) {
    whenUnlocked([this, body] {
        // The request may be stale by now: for a node that came and went within one step nothing
        // is added, and the removal queued behind it finds world_ unset and returns.
        if (body->world_ || !isInScene(*body)) return;
        place(*body);
        body->world_ = this;
        bodies_.push_back(body);
        if (!isWithinFrame(body->node_)) outsideFrame_.push_back(body.get());
        cpSpaceAddBody(space_, body->handle_);
        body->createHandles();
    });
}

void PhysicsWorld::remove(const Ref<PhysicsBody>& body) {
    whenUnlocked([this, body] {
        if (body->world_ != this) return;
        const auto freeJoint = [](cpBody*, cpConstraint* joint, void* space) {
            cpSpaceRemoveConstraint(static_cast<cpSpace*>(space), joint);
            cpConstraintFree(joint);
        };
        cpBodyEachConstraint(body->handle_, freeJoint, space_);
        body->freeHandles();
        cpSpaceRemoveBody(space_, body->handle_);
        body->world_ = nullptr;
        std::erase(outsideFrame_, body.get());
        std::erase(bodies_, body);
    });
}

// When the frame moves, only bodies outside it change their simulated place. During a step the
// call queues itself with the node retained, and the node's pose is read when it runs.
void PhysicsWorld::nodeMoved(Node& node) {
    if (stepping_) {
        deferred_.emplace_back([this, moved = retain(&node)] { nodeMoved(*moved); });
    } else if (frame_ == &node) {
        for (PhysicsBody* body : outsideFrame_) place(*body);
    } else {
        placeBelow(node);
    }
}

void PhysicsWorld::placeBelow(Node& node) {
    if (node.body_) place(*node.body_);
    for (const auto& child : node.children_) {
        if (child->bodiesWithin_ > 0) placeBelow(*child);
    }
}

void PhysicsWorld::place(PhysicsBody& body) {
    if (!isInScene(body)) return;
    const Node& node = *body.node_;
    const Pose parent = poseOf(node.parent_);
    // Uses the parent's transform on the position, not the offset of the node's own transform,
    // which is shifted by the anchor.
    const Vec2 position = parent.transform.apply(node.position_);
    const float rotation = parent.rotation + node.rotation_;
    const Vec2 scale{parent.scale.x * node.scale_.x, parent.scale.y * node.scale_.y};

    if (isSane(rotation)) cpBodySetAngle(body.handle_, rotation * kAnglePerDegree);
    if (isSane(position)) cpBodySetPosition(body.handle_, toChipmunk(position));
    if (isSane(scale)) body.setScale(scale);
    // Chipmunk does not reindex static shapes by itself; without this, collisions and queries
    // would find them at the old place.
    if (body.world_) cpSpaceReindexShapesForBody(space_, body.handle_);
}

// Writes the node's fields directly, as the setters would send the move back to the body. The
// deferred changes must have run before: setPhysicsBody clears node_ at once, but the body leaves
// bodies_ only with the queued removal.
void PhysicsWorld::follow(PhysicsBody& body) {
    Node& node = *body.node_;
    const Pose parent = poseOf(node.parent_);
    node.position_ = parent.transform.inverse().apply(fromChipmunk(cpBodyGetPosition(body.handle_)));
    node.rotation_ = static_cast<float>(cpBodyGetAngle(body.handle_) / kAnglePerDegree) - parent.rotation;
    for (const auto& child : node.children_) {
        if (child->bodiesWithin_ > 0) placeBelow(*child);
    }
}

void PhysicsWorld::whenUnlocked(std::function<void()> change) {
    if (stepping_) {
        deferred_.push_back(std::move(change));
    } else {
        change();
    }
}

// The result tells Chipmunk whether to keep the contact. Pairs that are not listened for collide
// as usual; a body that has left the scene stops colliding, though it stays in the space until the
// step ends.
bool PhysicsWorld::report(cpArbiter* arbiter,
                          const std::function<bool(const PhysicsContact&)>& handler) const {
    CP_ARBITER_GET_BODIES(arbiter, first, second);
    PhysicsBody& a = bodyOf(first);
    PhysicsBody& b = bodyOf(second);
    if (!isInScene(a) || !isInScene(b)) return false;  // Removed earlier in this step.
    if (!handler || !isReported(a, b)) return true;

    const cpVect point = cpArbiterGetCount(arbiter) > 0 ? cpArbiterGetPointA(arbiter, 0) : cpvzero;
    return handler({a, b, fromChipmunk(point + toChipmunk(frameOrigin()))});
}

}  // namespace engine
