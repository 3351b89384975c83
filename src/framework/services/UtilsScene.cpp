/*
 * Asks the current physics world for hits and keeps those whose body has the wanted tag, and can
 * lay a rectangle over a node for debugging.
 */
#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "framework/Look.h"
#include "framework/services/Utils.h"

namespace marevane {

using namespace engine;

void Utils::rayCast(Vec2 from, Vec2 to, std::vector<Vec2>& hits, int bodyTag) {
    hits.clear();
    for (const RayHit& hit : PhysicsWorld::current().rayCast(from, to)) {
        if (hit.body->getTag() == bodyTag) hits.push_back(hit.point);
    }
}

void Utils::rayCast(Vec2 point, int& count, int bodyTag) {
    count = 0;
    for (const PhysicsBody* body : PhysicsWorld::current().queryPoint(point)) {
        if (body->getTag() == bodyTag) ++count;
    }
}

void Utils::drawBoundingBox(const Node& node) {
    constexpr int kHalfOpaque = 128;
    if (!node.getParent()) return;
    // A sibling of the node, because position is measured in the parent. Scale and rotation are
    // not copied, and a second call adds a second rectangle.
    const auto box = node.getParent()->add(Sprite::create(kPixelPicture), std::numeric_limits<int>::max());
    box->setTextureRect({{}, node.getContentSize()});
    box->setPosition(node.getPosition());
    box->setAnchorPoint(node.getAnchorPoint());
    box->setOpacity(kHalfOpaque);
}

}  // namespace marevane
