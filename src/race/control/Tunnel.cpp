#include "race/control/Tunnel.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/Look.h"
#include "race/Collision.h"
#include "race/terrain/GroundProbe.h"
#include "race/vehicle/Player.h"

namespace marevane {

using namespace engine;

namespace {

constexpr PerType<const char*> kNodeNames{{"noclipNodePlayer", "noclipNodeEnemy", "noclipNodeBot"}};
constexpr PerType<const char*> kImageNames{{"noclipImgPlayer", "noclipImgEnemy", "noclipImgBot"}};
constexpr PerType<const char*> kFloorNames{{"noclipChildPlyaer", "noclipChildEnemy", "noclipChildBot"}};

constexpr PhysicsMaterial kFloorMaterial{.density = 1, .restitution = 0.2f, .friction = 1};
constexpr float kFloorThickness = 50;
constexpr float kStripThickness = 5;
constexpr float kGrowSeconds = 1.5f;
constexpr float kShrinkSeconds = 0.5f;

/// The lowest wheel at or ahead of the rover's centre, or the centre when none is as low.
Vec2 frontFoot(const Player& rover) {
    Vec2 foot = rover.getPosition();
    for (const auto& gear : rover.gears) {
        const Vec2 wheel = gear->getPosition();
        if (wheel.x >= rover.getPositionX() && wheel.y <= foot.y) foot = wheel;
    }
    return foot;
}

}  // namespace

float Tunnel::span() {
    return 0.75f * visibleSize().width;
}

Tunnel::Tunnel(Type type) : type_(type) {}

bool Tunnel::init() {
    setName(kNodeNames[type_]);
    // A strip along the floor, as long as its x scale.
    image_ = add(Sprite::create(kPixelPicture), 10);
    image_->setName(kImageNames[type_]);
    image_->setAnchorPoint({0, 0});
    image_->setScale(0, kStripThickness);
    return true;
}

void Tunnel::dig(const Player& rover) {
    const Vec2 camera = getParent()->getPosition();
    const float screenHeight = visibleSize().height;
    const Vec2 foot = frontFoot(rover) + camera;
    const float exitX = foot.x + span();
    const auto entry = groundBelow(foot);
    const auto exit = highestGround({exitX, foot.y + 10 * screenHeight}, {exitX, foot.y - screenHeight});

    // Where an end finds no ground, the floor is level with the other end, or else just under the rover.
    // It never starts above the rover, which would fall out of the world: a foot that has sunk into the
    // ground finds none below it.
    const Vec2 underRover = foot - Vec2{0, std::max(rover.width, rover.height)};
    const float entryY = entry.value_or(exit && exit->y < foot.y ? *exit : underRover).y;
    layFloor(Vec2{foot.x, entryY} - camera, Vec2{exitX, exit ? exit->y : entryY} - camera);
}

void Tunnel::layFloor(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = along.length();
    removeFloor();
    setPosition(from);
    setRotation(-std::atan2(along.y, along.x) / kRadiansPerDegree);

    const auto body = PhysicsBody::createStatic();
    body->addBox({length, kFloorThickness}, kFloorMaterial);
    body->setAllMasks(CollisionCategory::tunnelFloor(type_));
    floor_ = Node::create();
    floor_->setName(kFloorNames[type_]);
    floor_->setPosition({length / 2, -kFloorThickness / 2});
    floor_->setPhysicsBody(body);
    addChild(floor_);
    image_->run(scaleTo(kGrowSeconds, {length, kStripThickness}));
}

void Tunnel::cleanUp(Player* rover) {
    if (!floor_ || (rover && rover->isInNoClip())) return;
    removeFloor();
    image_->run(scaleTo(kShrinkSeconds, {0, kStripThickness}));
    if (!rover) return;
    for (const auto& gear : rover->gears) gear->stopNoClip();
}

void Tunnel::clear() {
    if (!floor_) return;
    removeFloor();
    image_->setScaleX(0);
}

void Tunnel::removeFloor() {
    if (floor_) std::exchange(floor_, nullptr)->removeFromParent();
    // A strip still growing would outlive its floor, even into the next race.
    image_->stopAllActions();
}

}  // namespace marevane
