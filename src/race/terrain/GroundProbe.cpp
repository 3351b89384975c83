/*
 * Casts rays through the physics world, keeps the hits on terrain and reduces them to the one with
 * the greatest y, so a ray that meets no terrain gives an empty optional.
 */
#include "race/terrain/GroundProbe.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "framework/services/Utils.h"
#include "race/Collision.h"

namespace marevane {

using namespace engine;

namespace {

std::vector<Vec2> terrainHits(Vec2 from, Vec2 to) {
    std::vector<Vec2> hits;
    Utils::rayCast(from, to, hits, BodyTag::kTerrain);
    return hits;
}

std::optional<Vec2> highest(const std::vector<Vec2>& points) {
    if (points.empty()) return std::nullopt;
    return std::ranges::max(points, {}, &Vec2::y);
}

}  // namespace

std::optional<Vec2> highestGround(Vec2 from, Vec2 to) {
    return highest(terrainHits(from, to));
}

std::optional<Vec2> groundBelow(Vec2 point) {
    auto hits = terrainHits(point, point - Vec2{0, visibleSize().height});
    // Drops the hit at the ray's own start, which a point inside the terrain would otherwise get
    // back as its ground.
    std::erase_if(hits, [point](Vec2 hit) { return hit.y >= point.y; });
    return highest(hits);
}

std::optional<Vec2> surfaceAt(float x) {
    const float reach = 10 * visibleSize().height;
    return highestGround({x, reach}, {x, -reach});
}

}  // namespace marevane
