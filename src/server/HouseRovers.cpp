/*
 * Turns short text sketches of rovers into the JSON records that a game stores. For each sketch,
 * toRecord parses the outline, rounds the marked corners, finds the middle and puts every wheel on
 * the underside. The geometry stays in sketch units until a point is written, when it is scaled
 * and moved to the editor's centre. The records are built once and keep the order of the sketches,
 * which addHousePlayers and houseRunOfDay rely on when they pick a rover by index.
 */
#include "server/HouseRovers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <string>

namespace marevane::server {
namespace {

/// A side view in tens of points. The outline lists its corners as "x,y"; one marked "~" is rounded off.
/// A wheel is "x,size" and sits on the underside. Fewer wheels are faster, so their counts decide how often a
/// newcomer wins.
struct Sketch {
    const char* name;
    // A closed loop: the last corner joins the first. A smaller y is lower.
    const char* outline;
    const char* wheels;
};

// clang-format off
constexpr Sketch kSketches[] = {
    {"Slowpoke",   "0,0 ~70,0 ~72,17 74,27 67,20 62,27 ~62,16 ~60,8 52,8 ~53,30 ~30,35 ~11,26 13,7", "8,1 19,1 30,1 41,1 52,1 63,1"},
    {"Pebble",     "~0,0 ~60,0 ~62,14 ~46,27 ~16,28 ~-2,14", "7,1.1 22,1.1 38,1.1 53,1.1"},
    {"Puddle Duck", "~4,0 ~60,0 ~62,14 56,19 71,22 62,27 ~60,35 ~44,35 ~42,23 ~46,15 ~16,15 -4,24", "10,1.1 25,1.1 40,1.1 55,1.1"},
    {"Old Boot",   "0,0 ~64,0 ~65,13 ~42,15 ~28,19 29,32 ~16,29 2,33 ~4,17", "4,1.1 17,1.1 30,1.1 43,1.1 56,1.1"},
    {"Tea Time",   "10,0 56,0 ~64,8 74,24 68,24 57,14 ~54,24 38,26 39,32 29,32 30,26 ~14,25 11,20 ~0,23 ~-2,9 9,6", "11,1.1 26,1.1 40,1.1 55,1.1"},
    {"Shellby",    "-4,2 6,0 58,0 ~66,5 ~78,6 ~77,18 ~65,17 58,9 ~52,27 ~12,27 5,7", "8,1.1 21,1 33,1 45,1 58,1.1"},
    {"Dune Buggy", "0,0 64,0 67,7 ~60,12 47,13 39,25 19,25 13,13 7,13 6,19 -4,21 -1,13", "6,1.5 59,1.3"},
    {"Prickles",   "2,0 ~64,0 74,7 60,14 57,25 50,19 44,30 37,22 29,31 24,21 13,27 12,17 1,19 5,11 -4,8", "7,1.1 20,1.1 33,1.1 46,1.1 59,1.1"},
    {"Tugboat",    "8,0 ~62,0 74,16 52,13 50,23 40,23 41,33 31,33 32,23 20,23 19,12 -2,13", "9,1.1 22,1.1 35,1.1 48,1.1 61,1.1"},
    {"Moon Whale", "~12,0 ~76,0 ~78,26 ~50,28 ~28,12 ~14,12 12,20 18,30 9,26 -2,30 3,19", "18,1.1 31,1.1 44,1.1 57,1.1 70,1.1"},
    {"Inchworm",   "~0,0 ~82,0 ~86,24 ~68,25 66,11 ~58,22 49,10 ~41,22 33,10 ~25,22 17,10 ~2,20", "6,1 18,1 30,1 42,1 54,1 66,1 78,1"},
    {"Hay Hauler", "0,0 68,0 68,14 58,15 58,26 54,26 54,15 35,16 31,30 34,33 7,33 10,30 8,16 0,15", "8,1.5 28,1.1 45,1.1 62,1.1"},
    {"Saucer",     "~20,0 ~56,0 80,9 ~66,15 54,16 ~50,29 ~26,29 22,16 ~10,15 -4,9", "10,1.3 38,1.1 66,1.3"},
    {"Midnight Cat", "~6,0 ~66,0 64,12 ~73,16 70,32 63,26 58,26 51,32 50,17 ~30,20 ~11,14 ~10,28 -1,32 ~4,24 ~2,12", "11,1.2 27,1.2 43,1.2 59,1.2"},
    {"Night Train", "0,0 76,0 67,9 ~68,19 59,19 63,31 50,31 53,19 43,19 ~38,27 33,19 23,19 23,28 26,31 -2,31 1,28", "5,1.4 21,1.4 37,1 51,1 65,1"},
    {"Rhino",      "~0,0 ~74,0 ~79,10 79,28 71,14 66,20 62,14 56,25 52,20 ~30,28 ~-2,22", "8,1.4 23,1.1 38,1.1 53,1.1 68,1.4"},
    {"Paper Plane", "6,0 66,0 84,6 -2,28 13,12 -4,12", "9,1.4 63,1.4"},
    {"Nessie",     "~8,0 ~66,0 ~66,14 ~66,25 ~79,24 ~77,34 ~57,36 ~55,14 ~42,22 ~24,22 ~12,9 -8,16", "12,1.3 27,1.1 42,1.1 58,1.3"},
    {"Big Rig",    "0,0 84,0 84,12 77,14 73,24 62,24 62,7 57,7 57,27 0,27", "5,1.1 18,1.1 31,1.1 53,1.1 66,1.1 79,1.1"},
    {"Sharkfin",   "~18,0 ~64,0 75,3 65,7 82,11 ~66,20 51,20 ~45,29 35,33 36,19 ~22,15 11,12 -2,25 3,10 -2,0 10,5", "18,1.3 41,1.3 64,1.3"},
    {"Stego",      "~12,0 ~66,0 ~80,3 ~82,13 ~70,14 62,11 61,22 53,17 49,30 42,20 35,32 30,19 21,26 19,13 -6,11", "15,1.3 32,1.3 49,1.3 66,1.3"},
    {"Centipede",  "~0,0 ~92,0 ~93,14 94,25 86,16 80,24 80,13 ~68,9 ~56,19 ~42,9 ~28,19 ~14,9 ~-2,15", "5,1 16.6,1 28.2,1 39.8,1 51.4,1 63,1 74.6,1 86.2,1"},
    {"Front Runner", "2,0 80,0 82,4 ~60,9 49,10 ~46,19 ~32,20 ~22,11 10,10 9,16 14,21 -3,22 2,15", "8,1.5 72,1.3"},
    {"Red Rocket", "-2,0 16,0 ~24,2 ~64,0 86,12 ~64,23 26,21 ~16,29 0,30 9,19 2,18 2,8 8,7", "8,1.4 36,1.3 65,1.3"},
};
// clang-format on

constexpr double kUnit = 10;
constexpr double kEditorCenterX = 640;
constexpr double kEditorCenterY = 360;
/// About as far apart as the editor sets the points of a curve.
constexpr double kCurveStep = 50 / kUnit;

// Also carries a parsed wheel, whose size then sits in `y`. Only roundOff looks at `rounded`.
struct Point {
    double x = 0;
    double y = 0;
    bool rounded = false;
};

// Gives `a` at t = 0, `b` at t = 1 and the point in proportion between them. The result is never
// marked as rounded.
Point mix(Point a, Point b, double t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::vector<Point> parsePoints(const char* text) {
    std::vector<Point> points;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        Point point{.rounded = word.starts_with('~')};
        char comma = 0;
        // "~70,0" becomes a rounded point at 70,0, and the wheel "7,1.1" a point with x 7 and y
        // 1.1.
        std::istringstream(word.substr(point.rounded ? 1 : 0)) >> point.x >> comma >> point.y;
        points.push_back(point);
    }
    return points;
}

/// A rounded corner becomes a parabola between the middles of its two edges.
std::vector<Point> roundOff(const std::vector<Point>& corners) {
    std::vector<Point> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point corner = corners[i];
        if (!corner.rounded) {
            outline.push_back(corner);
            continue;
        }
        // Where the curve meets the edge to a neighbour: halfway, but at most 14 units from the
        // corner, so that long edges stay straight. Pebble's corner 60,0 starts its curve at 46,0
        // on the 60-unit edge and ends it at 61,7, the middle of the short one.
        const auto towards = [corner](Point other) {
            constexpr double kMaxReach = 14;
            return mix(corner, other, std::min(0.5, kMaxReach / distance(corner, other)));
        };
        // Adding the size first keeps the unsigned index from wrapping at corner 0, whose
        // predecessor is the last corner. Both neighbours come from the original corners, so
        // rounding one does not shift the next.
        const Point from = towards(corners[(i + corners.size() - 1) % corners.size()]);
        const Point to = towards(corners[(i + 1) % corners.size()]);
        // One point for each started step of 5 units, and at least two. Pebble's curve from 46,0
        // to 61,7 spans about 16.6 units and gets four.
        const int count = std::max(2, static_cast<int>(std::ceil(distance(from, to) / kCurveStep)));
        // Never the ends themselves: three points in a row on one line would not triangulate.
        for (int k = 0; k < count; ++k) {
            // The middle of each step: four points lie at 0.125, 0.375, 0.625 and 0.875. Two
            // rounded corners may also share the middle of a short edge, which would appear twice
            // if the ends were included.
            const double t = (k + 0.5) / count;
            outline.push_back(mix(mix(from, corner, t), mix(corner, to, t), t));
        }
    }
    return outline;
}

// Intersects the vertical line at `x` with every edge and keeps the lowest crossing. The outline
// must not be empty. An `x` beyond its sides crosses nothing and gives infinity, so wheels have to
// lie within the rounded outline.
double undersideAt(const std::vector<Point>& outline, double x) {
    double lowest = HUGE_VAL;
    Point a = outline.back();
    for (const Point b : outline) {
        // An edge counts when exactly one of its ends is at or left of `x`. That leaves out
        // vertical edges, which would divide by zero here.
        if ((a.x <= x) != (b.x <= x)) lowest = std::min(lowest, mix(a, b, (x - a.x) / (b.x - a.x)).y);
        a = b;
    }
    return lowest;
}

Json::Value toRecord(const Sketch& sketch) {
    const std::vector<Point> outline = roundOff(parsePoints(sketch.outline));
    // Measured after rounding, which can pull the sides in from the sketched corners.
    const auto [left, right] = std::ranges::minmax(outline, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(outline, {}, &Point::y);
    const Point center{std::midpoint(left.x, right.x), std::midpoint(bottom.y, top.y)};
    // Moves the middle of the bounding box to the editor's centre. Big Rig spans 84 by 27 units,
    // so its middle is 42,13.5 and its corner 0,0 lands on 220,225.
    const auto inEditor = [center](Point point) {
        Json::Value pair;
        pair.append(std::round(kEditorCenterX + kUnit * (point.x - center.x)));
        pair.append(std::round(kEditorCenterY + kUnit * (point.y - center.y)));
        return pair;
    };

    Json::Value record;
    record["name"] = sketch.name;
    for (const Point point : outline) record["positionsDraw"].append(inEditor(point));
    record["positionsBody"] = record["positionsDraw"];
    // Both counts must match the length of the position arrays.
    record["nPosBody"] = record["nPosDraw"] = static_cast<int>(outline.size());
    for (const Point wheel : parsePoints(sketch.wheels)) {
        Json::Value& gear = record["gears"].append(Json::objectValue);
        // Big Rig's first wheel, at x 5 on an underside of 0, lands on 270,225. Its size is stored
        // as sketched, without the scaling that positions get.
        gear["pos"] = inEditor({wheel.x, undersideAt(outline, wheel.x)});
        gear["size"] = wheel.y;
    }
    return record;
}

}  // namespace

const std::vector<Json::Value>& houseRovers() {
    // Built on the first call, which the language guarantees happens once even when threads race
    // for it. The list never changes afterwards, so the reference can be kept and read from
    // several threads.
    static const std::vector<Json::Value> rovers = [] {
        std::vector<Json::Value> records;
        for (const Sketch& sketch : kSketches) records.push_back(toRecord(sketch));
        return records;
    }();
    return rovers;
}

}  // namespace marevane::server
