#pragma once

#include <optional>
#include <string>
#include <vector>

#include <json/forwards.h>

#include "engine/core/Geometry.h"

namespace marevane {

struct GearRecord {
    engine::Vec2 position;
    float size = 1;

    bool operator==(const GearRecord&) const = default;
};

/// A rover as it is stored and sent, in the editor's coordinates. It has no country: whoever builds a
/// rover from it gives it this device's.
struct RoverRecord {
    static constexpr int kMaxPoints = 10000;  ///< Of each outline.
    static constexpr int kMaxGears = 8;
    static constexpr float kMinGearSize = 1.0f;
    static constexpr float kMaxGearSize = 1.5f;
    static constexpr float kMaxCoordinate = 10000;  ///< Either way from 0: far outside any screen.

    std::string name;
    int maxDist = 0;  ///< Metres.
    std::vector<engine::Vec2> body;
    std::vector<engine::Vec2> draw;
    std::vector<GearRecord> gears;

    /// Nothing for a value that is no object or breaks the limits above. Missing points read as (0, 0).
    static std::optional<RoverRecord> fromJson(const Json::Value& value);
    Json::Value toJson() const;

    /// Within the limits above. It does not say that the outlines can be triangulated.
    bool isValid() const;

    bool operator==(const RoverRecord&) const = default;
};

}  // namespace marevane
