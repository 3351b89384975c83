/*
 * Loads the terrain meshes with their extra layers and checks that they are well formed, fit
 * together and can be driven. `Mesh` scales the stored points to screen units and derives the top
 * line of the ground from them. Slopes and heights are then measured against that line, both for
 * the ground itself and for the markers, light and shadow laid over it. `forEachMesh` runs a check
 * on the numbered files of each kind and names the file in a failure.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "race/rover/Triangulate.h"
#include "resources/Resources.h"

namespace marevane::test {
namespace {

using engine::Vec2;
using namespace testing;
using Points = std::vector<Vec2>;

constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;
constexpr float kTunnelLength = 0.75f * kScreenWidth;

Points pointsOf(const Json::Value& array) {
    Points points;
    for (const auto& point : array) {
        // A stored unit is 3% of the screen along its axis, so the point [10, 10] becomes (384,
        // 216).
        points.push_back(
            {point[0].asFloat() * 0.03f * kScreenWidth, point[1].asFloat() * 0.03f * kScreenHeight});
    }
    return points;
}

/// Positive when counter-clockwise.
double areaOf(const Points& polygon) {
    double twice = 0;
    Vec2 last = polygon.back();
    for (Vec2 point : polygon) {
        // Sums the signed strips between each edge and the x axis. For the unit square (0,0),
        // (1,0), (1,1), (0,1) just the top edge counts: (1 - 0) * (1 + 1) = 2, halved to 1. The
        // polygon must not be empty, as the walk starts from its last point.
        twice += (double{last.x} - point.x) * (double{last.y} + point.y);
        last = point;
    }
    return twice / 2;
}

struct Mesh {
    Mesh(std::string meshKind, int meshNumber) : kind(std::move(meshKind)), number(meshNumber) {
        const Json::Value document = readDocument(name());
        verts = pointsOf(document["verts"]);
        for (const auto& corners : document["triangles"]) {
            Points& triangle = triangles.emplace_back();
            for (const auto& index : corners) triangle.push_back(verts.at(index.asUInt()));
        }
        std::map<float, float> tops;
        for (Vec2 vert : verts) {
            // Keeps the highest vertex at each x and leaves out the bottom ones at 0. The map
            // sorts by x, so (500,0), (500,150), (0,200), (0,0) give the surface (0,200),
            // (500,150), with no x twice.
            if (vert.y > 0) tops[vert.x] = std::max(tops[vert.x], vert.y);
        }
        for (const auto& [x, y] : tops) surface.push_back({x, y});
        // A missing file reads as null and ends up here too. The methods below can therefore count
        // on a first and a last surface point.
        if (surface.empty()) throw std::runtime_error(name() + " holds no mesh");
    }

    std::string name(const std::string& layer = "") const {
        // The 0 is a fixed part of the name and not padding: number 3 gives `easy_03.json` and
        // number 12 gives `easy_012.json`.
        return fmt::format("{}{}_0{}.json", kind, layer, number);
    }
    Json::Value layer(const std::string& layer) const { return readDocument(name("_" + layer)); }
    float width() const { return surface.back().x; }

    /// The ends of the piece of surface over `x`.
    std::pair<Vec2, Vec2> facetAt(float x) const {
        // Leaving both end points out of the search keeps `right[-1]` valid and makes an `x`
        // beyond either end use the nearest facet. An `x` exactly on an inner corner belongs to
        // the facet on its left. The surface needs at least two points.
        const auto right = std::ranges::lower_bound(surface.begin() + 1, surface.end() - 1, x, {}, &Vec2::x);
        return {right[-1], right[0]};
    }
    float slopeAt(float x) const {
        const auto [left, right] = facetAt(x);
        return (right.y - left.y) / (right.x - left.x);
    }
    float heightAbove(Vec2 point) const {
        const Vec2 left = facetAt(point.x).first;
        // Negative below the ground. Over a facet from (0,100) to (100,200), the point (50,170) is
        // at 170 - 100 - 50 = 20.
        return point.y - left.y - (point.x - left.x) * slopeAt(point.x);
    }
    float steepestClimb() const {
        float steepest = 0;
        // A corner's slope is that of the facet ending there, so this visits each facet. Descents
        // never raise the result above 0.
        for (Vec2 corner : surface) steepest = std::max(steepest, slopeAt(corner.x));
        return steepest;
    }

    std::string kind;
    int number;
    Points verts;
    std::vector<Points> triangles;
    Points surface;
};

/// "back" is the skylines.
template <class Check>
void forEachMesh(std::initializer_list<std::string> kinds, Check check) {
    for (const auto& kind : kinds) {
        for (int number = 1; number <= (kind == "back" ? 10 : 20); ++number) {
            const Mesh mesh(kind, number);
            SCOPED_TRACE(mesh.name());
            check(mesh);
        }
    }
}

TEST(TerrainFiles, StoutTrianglesFillTheGroundBetweenUprightEnds) {
    forEachMesh({"easy", "medium", "hard", "back"}, [](const Mesh& mesh) {
        double covered = 0;
        for (const Points& triangle : mesh.triangles) {
            ASSERT_EQ(triangle.size(), 3u);
            const double area = std::abs(areaOf(triangle));
            for (int i = 0; i < 3; ++i) {
                const Vec2 side = triangle[i] - triangle[(i + 1) % 3];
                // Twice the area divided by a side is the triangle's height over that side. An
                // area of 500 over a side of 100 gives 10, which passes.
                EXPECT_GT(2 * area / std::hypot(side.x, side.y), 8) << "a sliver at x " << triangle[i].x;
            }
            covered += area;
        }
        // Segments join top corner to top corner, so both ends must stand upright from the bottom.
        EXPECT_EQ(mesh.surface.front().x, 0);
        EXPECT_THAT(mesh.verts, Each(Field(&Vec2::x, AllOf(Ge(0), Le(mesh.width())))));
        for (float end : {0.0f, mesh.width()}) {
            EXPECT_THAT(mesh.verts, Contains(Vec2{end, 0})) << "a slanted end at x " << end;
        }
        Points outline = mesh.surface;
        outline.insert(outline.end(), {{mesh.width(), 0}, {0, 0}});
        // The outline runs right along the surface and back along the bottom, which is clockwise,
        // hence the minus sign. A gap between triangles makes `covered` too small, an overlap too
        // large.
        EXPECT_NEAR(covered, -areaOf(outline), 1);
        EXPECT_LE(mesh.triangles.size(), 64u);
    });
}

TEST(TerrainFiles, SegmentsAreThickAndJoinUpWithoutDrifting) {
    forEachMesh({"easy", "medium", "hard"}, [](const Mesh& mesh) {
        EXPECT_THAT(mesh.width(), AllOf(Ge(0.75f * kScreenWidth), Le(2 * kScreenWidth)));
        EXPECT_THAT(mesh.surface, Each(Field(&Vec2::y, Ge(100))));
        // Segments are joined at their top corners, so a height difference between the two ends
        // carries over to whatever follows.
        EXPECT_NEAR(mesh.surface.front().y, mesh.surface.back().y, 30);
    });
    const float skylineJoin = Mesh("back", 1).surface.front().y;
    forEachMesh({"back"}, [&](const Mesh& mesh) {
        // Every skyline has to start and end at exactly the height of the first one, so that they
        // join in any order without a step.
        EXPECT_EQ(mesh.surface.front().y, skylineJoin);
        EXPECT_EQ(mesh.surface.back().y, skylineJoin);
    });
}

TEST(TerrainFiles, TheStartIsLevelEasyGroundIsGentleAndHardGroundWarnsTheBots) {
    const Mesh start("easy", 10);
    EXPECT_THAT(start.surface, Each(Field(&Vec2::y, start.surface.front().y)));
    forEachMesh({"easy"}, [](const Mesh& mesh) { EXPECT_LE(mesh.steepestClimb(), 0.33f); });
    forEachMesh({"hard"}, [](const Mesh& mesh) {
        EXPECT_GT(mesh.layer("jump").size() + mesh.layer("noclip").size(), 0u);
    });
}

void expectTriangulates(const Points& polygon) {
    Points corners;
    ASSERT_TRUE(Triangulate::Process(polygon, corners));
    double covered = 0;
    for (auto corner = corners.begin(); corner != corners.end(); corner += 3) {
        // The corners form a flat list, three to a triangle. The absolute value makes their
        // winding irrelevant.
        covered += std::abs(areaOf({corner, corner + 3}));
    }
    EXPECT_NEAR(covered, std::abs(areaOf(polygon)), 1) << "it crosses itself";
}

TEST(TerrainFiles, LightAndShadowTriangulateAndStayInTheGround) {
    forEachMesh({"easy", "medium", "hard"}, [](const Mesh& mesh) {
        for (const char* layer : {"light", "shadow"}) {
            const Json::Value polygons = mesh.layer(layer);
            EXPECT_FALSE(polygons.empty()) << layer;
            for (const auto& entry : polygons) {
                const Points polygon = pointsOf(entry);
                SCOPED_TRACE(fmt::format("{} at x {}", layer, polygon.at(0).x));
                expectTriangulates(polygon);
                // A corner may lie on the surface itself, so a small tolerance absorbs rounding.
                for (Vec2 corner : polygon) EXPECT_LT(mesh.heightAbove(corner), 0.1f);
            }
        }
    });
}

TEST(TerrainFiles, MarkersAndDiamondsAreWithinReachAndTunnelsEndOnGentleGround) {
    forEachMesh({"easy", "medium", "hard"}, [](const Mesh& mesh) {
        for (const auto& [layer, reach] : {std::pair{"jump", 40}, {"noclip", 40}, {"diamanti", 350}}) {
            for (Vec2 point : pointsOf(mesh.layer(layer))) {
                EXPECT_THAT(point.x, AllOf(Gt(0), Lt(mesh.width()))) << layer;
                EXPECT_THAT(mesh.heightAbove(point), AllOf(Gt(20), Lt(reach)))
                    << layer << " at x " << point.x;
            }
        }
        for (Vec2 marker : pointsOf(mesh.layer("noclip"))) {
            // A tunnel covers 960 units from its marker. One at x 300 ends at 1260, which must
            // still be inside the same mesh.
            const float exit = marker.x + kTunnelLength;
            EXPECT_LT(exit, mesh.width());
            EXPECT_LT(std::abs(mesh.slopeAt(exit)), 0.4f);
        }
    });
}

}  // namespace
}  // namespace marevane::test
