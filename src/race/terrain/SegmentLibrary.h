#pragma once

#include <map>
#include <string>
#include <vector>

#include "race/terrain/Difficulty.h"
#include "race/terrain/Mesh.h"

namespace marevane {

/// One authored piece of track, in points.
struct TerrainSegment {
    std::string name;
    Mesh mesh;
    std::vector<engine::Vec2> light;   ///< Triangles.
    std::vector<engine::Vec2> shadow;  ///< Triangles.
    std::vector<engine::Vec2> jumpMarkers;
    std::vector<engine::Vec2> noClipMarkers;
    std::vector<engine::Vec2> diamonds;
};

/// Reads each segment's files when it is first wanted, which keeps some 360 files out of the start-up.
class SegmentLibrary {
public:
    static constexpr int kSegmentsPerDifficulty = 20;

    /// `index` counts from 0. A segment whose mesh is missing has no triangles.
    const TerrainSegment& get(Difficulty difficulty, int index);

private:
    std::map<std::pair<Difficulty, int>, TerrainSegment> loaded_;
};

}  // namespace marevane
