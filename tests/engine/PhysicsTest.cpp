/*
 * Checks the physics world through nodes: bodies follow their nodes, and rays, queries and contact
 * points use scene coordinates. The world simulates in the coordinates of a frame node, here the
 * camera, so scrolling must not disturb what moves inside it. Contact callbacks may refuse
 * contacts, change masks or remove nodes in the middle of a step. The last tests feed the solver
 * extreme or invalid values and ask only that positions stay finite.
 */
#include <algorithm>
#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "support/MotorCar.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;

/// Drives for ten seconds and returns where the car was, checking on the way that rays and contact points
/// meet the car where it is drawn.
std::vector<Vec2> drive(Vec2 cameraStep) {
    TestEngine engine;
    const MotorCar car(cameraStep * 100);
    PhysicsWorld& world = PhysicsWorld::current();
    for (const auto& node : car.parent->getChildren()) node->getPhysicsBody()->setAllMasks(1);

    std::vector<Vec2> contacts;
    // onPreSolve is asked in each step while shapes touch, so the list can be filled anew for
    // every frame; onBegin would report a lasting contact just once.
    world.setContactListener(car.parent.get(), {.onPreSolve = [&](const PhysicsContact& contact) {
                                 const PhysicsBody* wheel = car.frontWheel->getPhysicsBody();
                                 if (&contact.a == wheel || &contact.b == wheel)
                                     contacts.push_back(contact.point);
                                 return true;
                             }});

    std::vector<Vec2> path;
    int framesOnTheGround = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Scrolls before the step. The path below is recorded in the parent's coordinates, so this
        // must leave no trace in it.
        car.parent->translate(cameraStep);
        contacts.clear();
        world.step(kFrame);
        path.push_back(car.body->getPosition());

        // The step finds contacts where the bodies end up, which is where they are drawn next.
        const Vec2 axle = car.frontWheel->convertToWorldSpace({});
        framesOnTheGround += contacts.empty() ? 0 : 1;
        for (const Vec2 point : contacts) EXPECT_NEAR((point - axle).length(), MotorCar::kWheelRadius, 0.2f);

        const Vec2 centre = car.body->convertToWorldSpace({});
        const auto found = world.queryPoint(centre);
        // The body has to be found exactly once, neither missed nor listed twice.
        EXPECT_EQ(std::count(found.begin(), found.end(), car.body->getPhysicsBody()), 1) << frame;
        const auto hits = world.rayCast(axle + Vec2{0, 100}, axle);
        // The ray may meet other bodies on its way down, so the wheel's own hit is picked out.
        const auto onWheel = std::ranges::find(hits, car.frontWheel->getPhysicsBody(), &RayHit::body);
        const float top = onWheel == hits.end() ? 0 : onWheel->point.y;
        EXPECT_NEAR(top, axle.y + MotorCar::kWheelRadius, 0.05f) << frame;
    }
    // Rotation grows clockwise, so this is more than one full turn in the direction that drives to
    // the right.
    EXPECT_GT(car.frontWheel->getRotation(), 360);
    EXPECT_GT(framesOnTheGround, 300);
    return path;
}

TEST(PhysicsCar, DrivesRightAlongTheSamePathUnderAMovingParent) {
    const std::vector<Vec2> still = drive({});
    EXPECT_GT(still.back().x, 1000);
    // Compares all 600 positions exactly, so the parent's movement may not enter the simulation
    // even as a rounding error.
    EXPECT_EQ(drive({-2.5f, 0.75f}), still);
}

TEST(PhysicsCar, StaysOnTheGroundWhenLongStepsFollowVeryShortOnes) {
    TestEngine engine;
    const MotorCar car;
    for (int frame = 0; frame < 900; ++frame) {
        // One step in three is 340 times as long as the others, which punishes a solver that
        // carries impulses over without allowing for the change in length.
        PhysicsWorld::current().step(frame % 3 == 0 ? 0.034f : 0.0001f);
        ASSERT_LT(std::abs(car.body->getPositionY()), 100) << frame;
    }
}

class Physics : public testing::Test {
protected:
    Physics() {
        // Away from the origin, camera and scene coordinates differ, so a test that confuses them
        // fails.
        camera->setPosition({-500, 200});
        world.setFrame(camera.get());
    }

    /// A box of 20 by 20 inside the camera node.
    Ref<Node> addBox(const Ref<PhysicsBody>& body, Vec2 position) {
        // The box is centred on its node and reaches 10 to each side. Without restitution it comes
        // to rest instead of bouncing.
        body->addBox({20, 20}, {.density = 1, .restitution = 0});
        body->setAllMasks(1);
        auto node = camera->add(Node::create());
        node->setPosition(position);
        node->setPhysicsBody(body);
        return node;
    }

    /// Drops `falling` onto `floor`, whose top is at y 10.
    void drop(ContactListener listener, int frames = 90) {
        floor = addBox(PhysicsBody::createStatic(), {0, 0});
        // The lower edge starts at 20, ten above the floor, so a held box rests at y 20. One that
        // is let through falls about 340 in the usual 90 frames, far below the -100 that the tests
        // ask for.
        falling = addBox(PhysicsBody::createDynamic(), {0, 30});
        world.setGravity({0, -300});
        world.setContactListener(camera.get(), std::move(listener));
        step(frames);
    }

    void step(int frames) {
        for (; frames > 0; --frames) {
            world.step(kFrame);
            engine.step();
        }
    }

    // The order matters: the world and the camera are taken from the engine, so it must be built
    // first and destroyed last.
    TestEngine engine;
    PhysicsWorld& world = PhysicsWorld::current();
    Ref<Node> camera = engine.scene().add(Node::create());
    Ref<Node> floor;
    Ref<Node> falling;
};

TEST_F(Physics, RaysSeeBodiesAtOnceWhereTheyAreDrawnWhateverTheirMasks) {
    const auto box = addBox(PhysicsBody::createStatic(), {600, 100});
    box->getPhysicsBody()->setAllMasks(0);
    // Gives the height of the only hit on a vertical ray, or -1 if there is none or more than one.
    const auto topUnder = [&](float x) {
        const auto hits = world.rayCast({x, 1000}, {x, -1000});
        return hits.size() == 1 ? hits[0].point.y : -1;
    };
    // The camera's 200, the box's 100 and half its height make 310; its centre is at x -500 + 600
    // = 100.
    EXPECT_FLOAT_EQ(topUnder(100), 310);

    camera->translate({50, 5});
    // No step lies between the move and this ray. The box now spans x 140 to 160, so a ray at 100
    // misses it.
    EXPECT_EQ(topUnder(100), -1);
    EXPECT_FLOAT_EQ(topUnder(150), 315);

    box->setScale(2);
    // At double scale the box reaches 20 to each side of (150, 305), so x 168 is inside and the
    // top is at 325.
    EXPECT_FLOAT_EQ(topUnder(168), 325);
    EXPECT_EQ(world.queryPoint({168, 305}).size(), 1U);
    // A ray that starts inside a body hits it at the starting point.
    EXPECT_EQ(world.rayCast({150, 305}, {150, -1000}).at(0).point, (Vec2{150, 305}));

    box->removeFromParent();
    EXPECT_EQ(topUnder(150), -1);
}

TEST_F(Physics, AnOutlineOutsideTheFrameStaysPutWhenTheCameraMoves) {
    const auto outline = PhysicsBody::createStatic();
    outline->addEdgePolygon(std::array<Vec2, 4>{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}});
    // Added to the scene and not to the camera, so the outline has to be moved against the frame
    // whenever the camera moves.
    engine.scene().add(Node::create())->setPhysicsBody(outline);
    camera->translate({300, 300});

    const auto hits = world.rayCast({50, 50}, {500, 50});
    ASSERT_EQ(hits.size(), 1U);
    // The wall at x 100 is met one unit early, as edges have some thickness.
    EXPECT_NEAR(hits[0].point.x, 99, 1e-3);
}

TEST_F(Physics, TurningANodeTurnsTheBodiesBelowIt) {
    const auto arm = camera->add(Node::create());
    // addBox puts the box under the camera first; this moves it under the arm, and the body must
    // come along.
    arm->addChild(addBox(PhysicsBody::createStatic(), {100, 0}));
    arm->setRotation(90);
    EXPECT_EQ(world.queryPoint(camera->convertToWorldSpace({0, -100})).size(), 1U);
}

TEST_F(Physics, MassFollowsScaleAndImpulsesTurnWithTheBody) {
    const auto body = PhysicsBody::createDynamic(1);
    const auto node = addBox(body, {});
    node->setScale(0.5f);
    // At half scale the box measures 10 by 10, which gives 100 at density 1, and the 1 passed to
    // createDynamic is added unscaled.
    EXPECT_FLOAT_EQ(body->getMass(), 101);

    node->setRotation(90);
    // Up in the body's own directions is right in the scene after a quarter turn clockwise, and
    // 1010 / 101 gives a speed of 10.
    body->applyImpulse({0, 1010});
    EXPECT_NEAR(body->getVelocity().x, 10, 1e-3);

    body->setVelocityLimit(4);
    // Positive angular velocity turns counter-clockwise, against the node's rotation, so the angle
    // drops below 90.
    body->setAngularVelocity(1);
    step(1);
    EXPECT_NEAR(body->getVelocity().length(), 4, 1e-3);
    EXPECT_LT(node->getRotation(), 90);
}

TEST_F(Physics, ContactPointsAreInSceneCoordinates) {
    std::optional<Vec2> point;
    // Stores the point and returns true in one expression, so the contact is kept.
    drop({.onBegin = [&](const PhysicsContact& contact) { return (point = contact.point).has_value(); }});
    ASSERT_TRUE(point);
    // The boxes touch along a whole edge, so x may lie anywhere within 10 of the camera's -500,
    // while y must be near the floor's top at 200 + 10.
    EXPECT_NEAR(point.value_or(Vec2{}).x, -500, 10.1);
    EXPECT_NEAR(point.value_or(Vec2{}).y, 210, 2);
    EXPECT_NEAR(falling->getPositionY(), 20, 0.5);
}

TEST_F(Physics, AContactDroppedAtBeginStaysDroppedUntilTheShapesPart) {
    int begins = 0;
    int separations = 0;
    // Refuses the first contact and would accept a second. Being asked again would thus leave the
    // box on the floor, so its fall shows that one refusal lasts. The separation is still
    // reported.
    drop({.onBegin = [&](const PhysicsContact&) { return ++begins > 1; },
          .onSeparate = [&](const PhysicsContact&) { ++separations; }});
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(separations, 1);
    EXPECT_LT(falling->getPositionY(), -100);
}

TEST_F(Physics, AContactDroppedAtPreSolveIsAskedForAgain) {
    int asked = 0;
    // Refuses only the first time. Unlike a refusal at begin, this one holds for a single step, so
    // the box is caught in the next and lands as usual.
    drop({.onPreSolve = [&](const PhysicsContact&) { return ++asked > 1; }});
    EXPECT_NEAR(falling->getPositionY(), 20, 1);
}

TEST_F(Physics, MasksChangedInsideACallbackPartTheShapes) {
    drop({.onBegin = [&](const PhysicsContact&) {
        // The floor's masks now share no bit with the box's 1, so the contact must end even though
        // the callback returns true.
        floor->getPhysicsBody()->setAllMasks(2);
        return true;
    }});
    EXPECT_LT(falling->getPositionY(), -100);
}

TEST_F(Physics, NodesMayBeRemovedAddedAndMovedInsideAContact) {
    Ref<Node> added;
    drop({.onBegin = [&](const PhysicsContact&) {
        // exchange empties the member first, and the temporary reference lasts until the removal
        // is done. After that the test holds no reference, so the world must cope with a node that
        // may be freed during its own contact.
        std::exchange(floor, nullptr)->removeFromParent();
        falling->setScale(0);
        std::exchange(falling, nullptr)->removeFromParent();
        added = addBox(PhysicsBody::createStatic(), {});
        added->setPosition({500, 0});
        return true;
    }});
    EXPECT_EQ(world.getBodyCount(), 1U);
    // In the scene the new box is at (-500 + 500, 200), so the move made inside the callback has
    // taken effect.
    EXPECT_EQ(world.queryPoint({0, 200}).size(), 1U);
}

TEST_F(Physics, JointsLeaveWithEitherBody) {
    const MotorCar car;
    // Takes one end of the joints away; a motor that went on driving the wheel would spin it well
    // above the limit below.
    car.body->removeFromParent();
    step(30);
    EXPECT_LT(std::abs(car.frontWheel->getPhysicsBody()->getAngularVelocity()), 5);
}

TEST_F(Physics, SurvivesJointsThatMakeTheSolverDiverge) {
    const auto speck = PhysicsBody::createDynamic();
    const auto node = camera->add(Node::create());
    node->setPhysicsBody(speck);
    for (const Vec2 axle : {Vec2{-30, -10}, Vec2{35, -12}, Vec2{5, 20}}) {
        const auto wheel = PhysicsBody::createDynamic();
        addBox(wheel, axle);
        // Three strong motors and pins act on a body without any shape. The motion need not look
        // right after these 3000 frames, it only has to stay finite.
        world.addMotor(*speck, *wheel, 30, 1e8f);
        world.addPin(*speck, *wheel, camera->convertToWorldSpace(axle));
    }
    world.setGravity({0, -300});
    step(3000);
    EXPECT_TRUE(node->getPosition().isFinite());
}

TEST_F(Physics, SurvivesValuesThatWouldAbortTheSolver) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const auto body = PhysicsBody::createDynamic();
    // Three points on one line enclose no area. This shape, the one with a NaN corner and the
    // circle without a radius must all be refused, hence the count of zero.
    body->addPolygon(std::array<Vec2, 3>{{{0, 0}, {1, 1}, {2, 2}}});
    body->addPolygon(std::array<Vec2, 3>{{{0, 0}, {kNaN, 1}, {2, 5}}});
    body->addCircle(0);
    EXPECT_EQ(body->getShapeCount(), 0U);

    const auto node = camera->add(Node::create());
    node->setPhysicsBody(body);
    node->setPosition({kNaN, 0});
    node->setRotation(std::numeric_limits<float>::infinity());
    body->setVelocity({kNaN, kNaN});
    body->applyImpulse({kNaN, 0});
    // After a step of no valid length the world must still work in the ordinary steps that follow.
    world.step(kNaN);
    step(2);
    EXPECT_TRUE(node->getPosition().isFinite());
}

}  // namespace
}  // namespace marevane::test
