/*
 * Builds a vehicle from two outlines and its wheels, in two forms. An editor rover triangulates
 * its outlines and has its wheels as children; a race copy transforms the points and triangles of
 * a finished rover, so nothing is triangulated again. In both, the constructor prepares the
 * geometry and init paints the hull from it once, so a later change to the outline does not show.
 */
#include "race/rover/Rover.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/graphics/DrawNode.h"
#include "race/rover/Triangulate.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kOutlineRadius = 10;
constexpr Color kOwnFill{220, 220, 220, 200};
constexpr Color kRivalFill{150, 150, 150, 200};
constexpr int kRaceHullZ = 5;  // Above the flames.

/// The editor keeps corners 50 points apart, so an outline with more would paint its whole area solid.
/// A spiral of this many is triangulated in a few milliseconds; the time grows with their cube at worst.
constexpr std::size_t kMaxForeignPoints = 400;

std::vector<Vec2> limited(Rover::Outline points) {
    // The count is cut to the span's size first, because asking `first` for more than there is
    // would be undefined.
    points = points.first(std::min<std::size_t>(points.size(), RoverRecord::kMaxPoints));
    return {points.begin(), points.end()};
}

std::string upperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

Vec2 toRace(Vec2 point) {
    // The screen's centre lands on (0, 0), and a point 80 to the right of it lands at x = 11.
    return point * Rover::kRaceScale - visibleCenter() * Rover::kRaceScale;
}

std::vector<Vec2> toRace(std::vector<Vec2> points) {
    for (Vec2& point : points) point = toRace(point);
    return points;
}

}  // namespace

Ref<Rover> Rover::create(Outline body, Outline draw, std::string name, std::string country) {
    return make<Rover>(body, draw, std::move(name), std::move(country));
}

Ref<Rover> Rover::create(const RoverRecord& record, std::string country) {
    auto rover = create(record.body, record.draw, record.name, std::move(country));
    for (const auto& gear : record.gears) rover->addGear(gear.position, gear.size);
    rover->maxDist = record.maxDist;
    return rover;
}

Ref<Rover> Rover::create(const Rover& source, Type type) {
    return make<Rover>(source, type);
}

Rover::Rover(Outline body, Outline draw, std::string name, std::string country)
    : positionsBody(limited(body)),
      positionsDraw(limited(draw)),
      name(std::move(name)),
      country(upperAscii(std::move(country))) {
    // Process appends, so the triangle lists must still be empty here. An outline that cannot be
    // finished keeps the triangles cut so far.
    Triangulate::Process(positionsBody, bodyTriangles);
    Triangulate::Process(positionsDraw, drawTriangles);
    measure();
}

Rover::Rover(const Rover& source, Type type)
    : type(type),
      positionsBody(toRace(source.positionsBody)),
      positionsDraw(toRace(source.positionsDraw)),
      bodyTriangles(toRace(source.bodyTriangles)),
      drawTriangles(toRace(source.drawTriangles)),
      isRaceCopy_(true) {
    measure();
    width = maxX - minX;
    height = maxY - minY;
    centerX = minX + width / 2;
    centerY = minY + height / 2;
    // Gear's constructor does not clamp, so a wheel of size 0.8 can become 0.11 here. isRaceCopy_
    // is set by now, which keeps addGear from making the wheel a child.
    for (const auto& gear : source.gears) addGear(toRace(gear->getPosition()), gear->size() * kRaceScale);
}

bool Rover::init() {
    setName("ROVER");
    if (isRaceCopy_) {
        paint(kOutlineRadius * kRaceScale, kRaceHullZ);
    } else {
        paint(kOutlineRadius, 0);
    }
    return true;
}

void Rover::measure() {
    // The bounds start inside out, so an empty outline leaves a race copy with a width of -1000 -
    // 1000 = -2000.
    for (const Vec2 point : positionsDraw) {
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
    }
}

void Rover::paint(float outlineRadius, int zOrder) {
    const bool own = type == Type::PLAYER;
    const auto hull = add(DrawNode::create(), zOrder);
    for (std::size_t i = 0; i < positionsDraw.size(); ++i) {
        // The remainder joins the last point to the first and so closes the outline.
        const Vec2 next = positionsDraw[(i + 1) % positionsDraw.size()];
        hull->drawSegment(positionsDraw[i], next, outlineRadius, own ? kWhite : kGrey);
    }
    hull->drawTriangles(drawTriangles, own ? kOwnFill : kRivalFill);
}

RoverRecord Rover::toRecord() const {
    RoverRecord record;
    record.name = name;
    record.maxDist = maxDist;
    record.body = positionsBody;
    record.draw = positionsDraw;
    for (const auto& gear : gears) record.gears.push_back({gear->getPosition(), gear->size()});
    return record;
}

void Rover::addGear(Vec2 position, float size) {
    const auto gear = Gear::create(size, type);
    gear->setPosition(position);
    if (!isRaceCopy_) addChild(gear);
    gears.push_back(gear);
}

void Rover::removeGear(int index) {
    // An index outside the list is ignored. A removal moves the later wheels down by one, so
    // indices held elsewhere go stale.
    if (index < 0 || index >= std::ssize(gears)) return;
    gears[index]->removeFromParent();
    gears.erase(gears.begin() + index);
}

bool isSafeToBuild(const RoverRecord& record) {
    // The constructor cuts outlines at RoverRecord::kMaxPoints and not at this limit, so ask
    // before passing a foreign record to create.
    return record.isValid() && record.body.size() <= kMaxForeignPoints &&
           record.draw.size() <= kMaxForeignPoints;
}

}  // namespace marevane
