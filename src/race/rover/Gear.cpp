/*
 * Keeps a wheel's size, picture scale and collision masks in step. Later size changes pass through
 * one clamp, while the size given at creation is taken as it is. No-clip has no flag of its own:
 * it is read back from the body's category, so a wheel without a body counts as not in no-clip.
 */
#include "race/rover/Gear.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/StatsManager.h"
#include "race/Collision.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kSmallestRoundedUp = 0.4f;
constexpr float kHubFraction = 0.25f;

}  // namespace

Ref<Gear> Gear::create(float size, Type type) {
    return make<Gear>(size, type);
}

Gear::Gear(float size, Type type) : type_(type), size_(size) {}

bool Gear::init() {
    setTexture(kWheelPicture);
    setName("GEAR");
    setScale(size_);
    setColor(tintOf(type_));
    return true;
}

void Gear::setSize(float size) {
    if (size >= kSmallestRoundedUp && size <= kMaxSize) applySize(size);
}

void Gear::resize(float delta) {
    // A step past a limit stops at the limit, whereas setSize ignores a size above it.
    applySize(size_ + delta);
}

void Gear::applySize(float size) {
    size_ = std::clamp(size, kMinSize, kMaxSize);
    setScale(size_);
}

bool Gear::checkResize(Vec2 point) const {
    // With a width of 100 and a size of 0.8, the point must be more than 20 from the wheel's
    // position.
    return (point - getPosition()).length() > getWidth() * size_ * kHubFraction;
}

void Gear::setPhysicsBody() {
    const int userLevel = GameSaveData::getInstance().getLevel();
    const float friction = StatsManager::getInstance().getLocalField<float>(userLevel, "friction");
    const auto body = PhysicsBody::createDynamic();
    body->addCircle(getWidth() / 2, {.density = 1, .restitution = 0.1f, .friction = friction});
    body->setTag(BodyTag::kWheel);
    body->setAllMasks(CollisionCategory::wheel(type_));
    setPhysicsBody(body);
}

void Gear::startNoClip() {
    if (PhysicsBody* body = getPhysicsBody()) body->setAllMasks(CollisionCategory::noClipWheel(type_));
}

void Gear::stopNoClip() {
    // The check also proves that there is a body to dereference.
    if (isInNoClip()) getPhysicsBody()->setAllMasks(CollisionCategory::wheel(type_));
}

bool Gear::isInNoClip() const {
    const PhysicsBody* body = getPhysicsBody();
    return body && body->getCategory() == CollisionCategory::noClipWheel(type_);
}

}  // namespace marevane
