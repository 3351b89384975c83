/*
 * Builds the rover's hull once and puts it, with its wheels, into and out of the physics world as
 * often as needed. The constructor notes where the wheels are mounted; assemble uses that to join
 * each wheel to the hull with a motor and a pin, and disassemble resets the hull for the next
 * time. The rover must be in a scene before assemble, which takes the physics world from there.
 */
#include "race/vehicle/Chassis.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "framework/data/StatsManager.h"
#include "race/Collision.h"
#include "race/rover/Rover.h"
#include "race/vehicle/BoostRules.h"

namespace marevane {

using namespace engine;

namespace {

constexpr PhysicsMaterial kHullMaterial{.density = 1, .restitution = 0.5f, .friction = 0.2f};
constexpr float kMaxSpin = 50;
constexpr float kMaxMotorForce = 1e8f;
/// Of the wheels' mass and moment. A thin outline can snap to a hull with next to no area, and wheels that
/// hang on so little blow the rover apart. The solver holds from about 0.1; an ordinary hull has more.
constexpr float kLeastHullShare = 0.2f;

/// The wheels share the engine, and a small one turns faster than a large one.
float motorRate(float speed, std::size_t wheelCount, float raceSize) {
    // With speed 10 and four wheels, a wheel at half the race scale turns at 10 / 2 * 2 = 10, and
    // one at one and a half times the scale at 5.
    return speed / std::sqrt(static_cast<float>(wheelCount)) * (2.5f - raceSize / Rover::kRaceScale);
}

Ref<PhysicsBody> makeHull(const Rover& rover) {
    auto body = PhysicsBody::createDynamic(1);
    const std::span<const Vec2> corners = rover.bodyTriangles;
    for (std::size_t i = 0; i + 3 <= corners.size(); i += 3) {
        body->addPolygon(corners.subspan(i, 3), kHullMaterial);
    }
    body->setTag(BodyTag::kRover);
    body->setAllMasks(CollisionCategory::body(rover.type));
    body->setVelocityLimit(boost::kTopSpeed);
    body->setAngularVelocityLimit(kMaxSpin);
    return body;
}

}  // namespace

Chassis::Chassis(Rover& rover, int level) : rover_(rover), level_(level), body_(makeHull(rover)) {
    // Driving moves the wheels, so their mounting points are noted here for every later assemble.
    for (const auto& gear : rover.gears) axles_.push_back(gear->getPosition());
}

void Chassis::assemble(Vec2 offset) {
    // Makes a repeated call start afresh, with the hull at rest and out of no-clip.
    disassemble();
    rover_.setRotation(0);
    rover_.setPhysicsBody(body_);

    PhysicsWorld& world = rover_.getScene()->getPhysicsWorld();
    const float speed = StatsManager::getInstance().getLocalField<float>(level_, "speed");
    float wheelsMass = 0;
    float wheelsMoment = 0;
    for (std::size_t i = 0; i < axles_.size(); ++i) {
        Gear& gear = *rover_.gears[i];
        gear.setPosition(rover_.getPosition() + axles_[i]);
        gear.setPhysicsBody();
        PhysicsBody& wheel = *gear.getPhysicsBody();
        world.addMotor(*body_, wheel, motorRate(speed, axles_.size(), gear.size()), kMaxMotorForce);
        // The wheel's position is relative to the race world; adding that world's position gives
        // the pin's place in the scene.
        world.addPin(*body_, wheel, gear.getPosition() + offset);
        wheelsMass += wheel.getMass();
        // Mass times squared distance from the rover's origin: a wheel of mass 2 on an axle at (3,
        // 4) adds 50.
        wheelsMoment += wheel.getMass() * axles_[i].dot(axles_[i]);
    }
    body_->setLeastInertia(kLeastHullShare * wheelsMass, kLeastHullShare * wheelsMoment);
}

void Chassis::disassemble() {
    for (const auto& gear : rover_.gears) gear->setPhysicsBody(nullptr);
    rover_.setPhysicsBody(nullptr);
    // The hull outlives its time in the world, so whatever motion, gravity or no-clip state it had
    // would return with it.
    body_->setVelocity({});
    body_->setAngularVelocity(0);
    body_->setGravityEnabled(true);
    stopNoClip();
}

void Chassis::jump(int power) {
    for (PhysicsBody* body : bodies()) {
        // The impulse grows with the mass, so at power 2 a level body gains 50 forward and 100 up
        // whatever it weighs.
        body->applyImpulse(boost::jumpImpulse(body->getRotation(), body->getMass(), power));
    }
}

void Chassis::setGravityEnabled(bool enabled) {
    for (PhysicsBody* body : bodies()) body->setGravityEnabled(enabled);
}

void Chassis::startNoClip() {
    body_->setAllMasks(CollisionCategory::noClipBody(rover_.type));
    for (const auto& gear : rover_.gears) gear->startNoClip();
}

void Chassis::stopNoClip() {
    // Restores the hull alone; the wheels keep what startNoClip gave them.
    body_->setAllMasks(CollisionCategory::body(rover_.type));
}

bool Chassis::isInNoClip() const {
    return body_->getCategory() == CollisionCategory::noClipBody(rover_.type);
}

std::vector<PhysicsBody*> Chassis::bodies() const {
    std::vector<PhysicsBody*> all;
    for (const auto& gear : rover_.gears) all.push_back(gear->getPhysicsBody());
    all.push_back(rover_.getPhysicsBody());
    // A parked rover has no bodies attached, so a jump or a change of gravity then does nothing.
    std::erase(all, nullptr);
    return all;
}

}  // namespace marevane
