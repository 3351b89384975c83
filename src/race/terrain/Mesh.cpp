/*
 * Turns JSON resource files into point lists scaled to the visible screen, so one file gives
 * different sizes on different screens. The readers share one conversion from number pairs to
 * points. A mesh then resolves its index triples into plain corners, while polygons are cut into
 * triangles that collect in a single list.
 */
#include "race/terrain/Mesh.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "framework/data/Json.h"
#include "framework/data/SaveHelper.h"
#include "race/rover/Triangulate.h"

namespace marevane {

using namespace engine;

namespace {

/// One unit of a file, as a fraction of the screen's width or height.
constexpr float kUnit = 0.03f;

Json::Value readResource(const std::string& file) {
    return SaveHelper::getJsonValueFromFile(file, FileLocation::Resources);
}

std::vector<Vec2> toPoints(const Json::Value& pairs) {
    const Size screen = visibleSize();
    std::vector<Vec2> points;
    for (const Json::Value& pair : json::elements(pairs)) {
        // On a screen 1000 points wide, an x of 10 becomes 10 * 1000 * 0.03 = 300.
        points.push_back({json::asFloat(json::element(pair, 0)) * screen.width * kUnit,
                          json::asFloat(json::element(pair, 1)) * screen.height * kUnit});
    }
    return points;
}

}  // namespace

Mesh readMesh(const std::string& file) {
    const Json::Value document = readResource(file);
    const std::vector<Vec2> vertices = toPoints(json::member(document, "verts"));
    // The extremes taken further down need at least one vertex.
    if (vertices.empty()) return {};

    Mesh mesh;
    for (const Json::Value& triple : json::elements(json::member(document, "triangles"))) {
        for (unsigned corner = 0; corner < 3; ++corner) {
            const int index = json::asInt(json::element(triple, corner), -1);
            // One bad index discards the whole mesh, so the triangle list never ends up with a
            // broken group of three.
            if (index < 0 || index >= std::ssize(vertices)) return {};
            mesh.triangles.push_back(vertices[index]);
        }
    }
    // Negating x makes the leftmost point the greatest, and the higher y decides a tie: of (0, 2),
    // (0, 5) and (3, 9) it takes (0, 5).
    mesh.leftEnd = std::ranges::max(vertices, {}, [](Vec2 v) { return std::pair(-v.x, v.y); });
    mesh.rightEnd = std::ranges::max(vertices, {}, [](Vec2 v) { return std::pair(v.x, v.y); });
    mesh.bottom = std::ranges::min(vertices, {}, &Vec2::y).y;
    return mesh;
}

std::vector<Vec2> readPoints(const std::string& file) {
    return toPoints(readResource(file));
}

std::vector<Vec2> readPolygons(const std::string& file) {
    const Json::Value polygons = readResource(file);
    std::vector<Vec2> triangles;
    for (const Json::Value& polygon : json::elements(polygons)) {
        Triangulate::Process(toPoints(polygon), triangles);
    }
    return triangles;
}

std::string numberedFile(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".json";
}

std::vector<Vec2> shifted(std::span<const Vec2> points, Vec2 offset) {
    std::vector<Vec2> moved(points.begin(), points.end());
    for (Vec2& point : moved) point += offset;
    return moved;
}

}  // namespace marevane
