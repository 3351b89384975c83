#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "framework/data/RoverRecord.h"

namespace marevane::test {

/// An oval as a hand draws it, counter-clockwise from its right end.
struct Oval {
    engine::Vec2 center{640, 354};  ///< The editor's engine, on a screen of 1280 x 720.
    engine::Vec2 radii{280, 130};
    int points = 60;
    float turns = 0.97f;  ///< Below 1 it ends short of its start; negative goes clockwise.
    float wobble = 0;     ///< How far the hand shakes, in points.
    float growth = 0;     ///< How far outside its start it has got after one turn, in points.

    std::vector<engine::Vec2> path() const;
    /// The point of the plain oval at that angle, counter-clockwise from its right end.
    engine::Vec2 at(float degrees) const;
    /// Spread over the lower half.
    std::vector<engine::Vec2> wheelSpots(int wheels) const;
    /// The rover that the editor would make of it, near enough.
    RoverRecord record(const std::string& name, int wheels = 4) const;
};

}  // namespace marevane::test
