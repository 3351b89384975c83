#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace marevane {

// Readers of the terrain's and the skyline's resource files. They scale the files' units to points, and
// give nothing for a file that is missing.

struct Mesh {
    std::vector<engine::Vec2> triangles;  ///< Three points each.
    engine::Vec2 leftEnd;                 ///< The highest of the leftmost points.
    engine::Vec2 rightEnd;                ///< The highest of the rightmost points.
    float bottom = 0;
};

Mesh readMesh(const std::string& file);
std::vector<engine::Vec2> readPoints(const std::string& file);
/// A list of polygons, cut into triangles.
std::vector<engine::Vec2> readPolygons(const std::string& file);

/// "easy_0" and 10 give "easy_010.json".
std::string numberedFile(const std::string& prefix, int number);

std::vector<engine::Vec2> shifted(std::span<const engine::Vec2> points, engine::Vec2 offset);

}  // namespace marevane
