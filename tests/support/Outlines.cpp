/*
 * Computes points on an ellipse and derives the rest from them: a hand-drawn stroke with its
 * flaws, places for wheels, and a finished rover record. The stroke's flaws stay out of the
 * record, which uses the plain oval.
 */
#include "support/Outlines.h"

namespace marevane::test {

using namespace engine;

// The angle is the ellipse's parameter, not the true direction: 45 degrees on radii of 280 and 130
// gives an offset of about (198, 92).
Vec2 Oval::at(float degrees) const {
    const float angle = degrees * kRadiansPerDegree;
    return center + Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)};
}

std::vector<Vec2> Oval::path() const {
    std::vector<Vec2> path;
    for (int i = 0; i < points; ++i) {
        // Dividing by one less than the count puts a point on both ends of the stroke, so `points`
        // must be at least 2. With the defaults the last one lies at about 349 degrees.
        const float turn = turns * static_cast<float>(i) / static_cast<float>(points - 1);
        const Vec2 point = at(360 * turn);
        const Vec2 outward = (point - center) / (point - center).length();
        // The weights add up to 1, so the shake never moves a point by more than `wobble`.
        const float shake = 0.6f * std::sin(70 * turn) + 0.4f * std::sin(190 * turn);
        path.push_back(point + outward * (wobble * shake + growth * std::abs(turn)));
    }
    return path;
}

std::vector<Vec2> Oval::wheelSpots(int wheels) const {
    std::vector<Vec2> spots;
    // Wheels span 205 to 335 degrees: four sit at about 205, 248, 292 and 335, and a single one at
    // 205.
    const float gap = wheels > 1 ? 130.0f / static_cast<float>(wheels - 1) : 0;
    for (int i = 0; i < wheels; ++i) spots.push_back(at(205 + gap * static_cast<float>(i)));
    return spots;
}

RoverRecord Oval::record(const std::string& name, int wheels) const {
    RoverRecord rover;
    rover.name = name;
    for (int degrees = 0; degrees < 360; degrees += 18) rover.draw.push_back(at(static_cast<float>(degrees)));
    rover.body = rover.draw;
    for (const Vec2 spot : wheelSpots(wheels)) rover.gears.push_back({spot, 1});
    return rover;
}

}  // namespace marevane::test
