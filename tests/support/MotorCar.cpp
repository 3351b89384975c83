/*
 * Builds a car and its ground straight from physics bodies, with no game code involved. The
 * constructor first hangs the parent in the running scene and makes it the physics frame, then
 * adds the ground, the chassis and the wheels as its children. A scene must therefore be running
 * before a car is made.
 */
#include "support/MotorCar.h"

#include <array>

#include "engine/app/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace marevane::test {

using namespace engine;

namespace {

constexpr float kFacet = 64;
constexpr float kWheelScale = 0.125f;

Ref<PhysicsBody> makeGround() {
    const auto heightAt = [](float x) { return 8 * std::sin(x / 150); };
    auto ground = PhysicsBody::createStatic();
    // Facets run from x -128 to 20032: the last one starts at 312 * 64 = 19968, still short of the
    // ground's length. Neighbours compute the same height at their shared edge, so the surface has
    // no steps.
    for (int facet = -2; static_cast<float>(facet) * kFacet < MotorCar::kGroundLength; ++facet) {
        const float left = static_cast<float>(facet) * kFacet;
        const float right = left + kFacet;
        const std::array<Vec2, 4> corners{
            {{left, -100}, {left, heightAt(left)}, {right, heightAt(right)}, {right, -100}}};
        // Each facet is cut along its diagonal into two triangles, which share corners 0 and 2.
        ground->addPolygon(std::span(corners).first(3), {.friction = 1});
        ground->addPolygon(std::array{corners[0], corners[2], corners[3]}, {.friction = 1});
    }
    ground->setTag(MotorCar::kGroundTag);
    return ground;
}

}  // namespace

MotorCar::MotorCar(Vec2 parentPosition) : parent(Node::create()), body(Node::create()) {
    PhysicsWorld& world = PhysicsWorld::current();
    parent->setPosition(parentPosition);
    Director::getInstance().getRunningScene()->addChild(parent);
    world.setFrame(parent.get());
    world.setGravity({0, -300});
    parent->add(Node::create())->setPhysicsBody(makeGround());

    const auto chassis = PhysicsBody::createDynamic(1);
    // Two triangles form a trapezium 80 wide at the bottom, 60 at the top and 20 high.
    chassis->addPolygon(std::array<Vec2, 3>{{{-40, -10}, {40, -10}, {30, 10}}}, {.density = 1});
    chassis->addPolygon(std::array<Vec2, 3>{{{-40, -10}, {30, 10}, {-30, 10}}}, {.density = 1});
    body->setPosition({0, 40});
    body->setPhysicsBody(chassis);
    parent->addChild(body);

    for (const float x : {-32.0f, 32.0f}) {
        const auto tyre = PhysicsBody::createDynamic();
        // The radius is in the node's unscaled units: 10 / 0.125 = 80, which the node's scale
        // brings back to 10.
        tyre->addCircle(kWheelRadius / kWheelScale, {.density = 1, .restitution = 0.1f, .friction = 2});
        // The member is overwritten in the second round, so it ends up as the wheel at x 32. The
        // rear one is reached only through the parent.
        frontWheel = parent->add(Node::create());
        frontWheel->setScale(kWheelScale);
        frontWheel->setPosition({x, 28});
        frontWheel->setPhysicsBody(tyre);
        world.addMotor(*chassis, *tyre, 15, 1e8f);
        // The wheel's position is in the parent's space, while the pin is given a point in world
        // space, hence the conversion.
        world.addPin(*chassis, *tyre, parent->convertToWorldSpace(frontWheel->getPosition()));
    }
}

}  // namespace marevane::test
