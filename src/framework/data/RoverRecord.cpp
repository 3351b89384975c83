/*
 * Converts rovers between JSON and records, and holds both to the same limits. Reading fills the
 * lists first, with list lengths checked before anything is stored, and then runs isValid over the
 * result, so the helpers need not judge single numbers. Writing does no check of its own.
 */
#include "framework/data/RoverRecord.h"

#include <algorithm>

#include "framework/data/Json.h"

namespace marevane {

using namespace engine;

namespace {

/// A number too large for a float stays too large for a rover, and does not read as 0.
float readNumber(const Json::Value& value) {
    // Twice the limit is 20000, which fits a float yet fails isValid. So 1e300 is refused as a
    // coordinate and as a gear size.
    constexpr double kOutOfBounds = 2 * RoverRecord::kMaxCoordinate;
    return static_cast<float>(std::clamp(json::asDouble(value), -kOutOfBounds, kOutOfBounds));
}

Vec2 readPoint(const Json::Value& pair) {
    return {readNumber(json::element(pair, 0)), readNumber(json::element(pair, 1))};
}

// The count decides, not the length of the list: 3 with five pairs keeps three, and 3 with one
// pair adds two points at (0, 0).
bool readOutline(const Json::Value& count, const Json::Value& pairs, std::vector<Vec2>& outline) {
    const double size = json::asDouble(count);
    // Written as a negation so that NaN is refused too. It must come before the resize, which
    // would otherwise allocate whatever the document asks for.
    if (!(size >= 0 && size <= RoverRecord::kMaxPoints)) return false;
    outline.resize(static_cast<std::size_t>(size));
    for (unsigned i = 0; i < outline.size(); ++i) outline[i] = readPoint(json::element(pairs, i));
    return true;
}

bool readGears(const Json::Value& list, std::vector<GearRecord>& gears) {
    if (json::elements(list).size() > RoverRecord::kMaxGears) return false;
    // A value that is no list gives no gears and still succeeds. A gear without a size reads as 0
    // and fails isValid later.
    for (const Json::Value& gear : json::elements(list)) {
        gears.push_back({readPoint(json::member(gear, "pos")), readNumber(json::member(gear, "size"))});
    }
    return true;
}

Json::Value writePoint(Vec2 point) {
    Json::Value pair;
    pair.append(point.x);
    pair.append(point.y);
    return pair;
}

Json::Value writeOutline(const std::vector<Vec2>& outline) {
    // Made an array from the start, so that an empty outline is written as [] and not as null.
    Json::Value pairs(Json::arrayValue);
    for (const Vec2 point : outline) pairs.append(writePoint(point));
    return pairs;
}

// Each comparison below is false for NaN.

bool isValidPoint(Vec2 point) {
    return std::abs(point.x) <= RoverRecord::kMaxCoordinate &&
           std::abs(point.y) <= RoverRecord::kMaxCoordinate;
}

bool isValidOutline(const std::vector<Vec2>& outline) {
    return outline.size() <= RoverRecord::kMaxPoints && std::ranges::all_of(outline, isValidPoint);
}

bool isValidGear(const GearRecord& gear) {
    return isValidPoint(gear.position) && gear.size >= RoverRecord::kMinGearSize &&
           gear.size <= RoverRecord::kMaxGearSize;
}

}  // namespace

std::optional<RoverRecord> RoverRecord::fromJson(const Json::Value& value) {
    RoverRecord record;
    // The order matters: indexing a value that is neither object nor null throws, and isValid
    // needs the lists already filled.
    if (!value.isObject() || !readGears(value["gears"], record.gears) ||
        !readOutline(value["nPosBody"], value["positionsBody"], record.body) ||
        !readOutline(value["nPosDraw"], value["positionsDraw"], record.draw) || !record.isValid()) {
        return std::nullopt;
    }
    record.name = json::asString(value["name"]);
    record.maxDist = json::asInt(value["max_dist"]);
    return record;
}

Json::Value RoverRecord::toJson() const {
    Json::Value value;
    value["name"] = name;
    value["max_dist"] = maxDist;
    // readOutline goes by these counts, so without them the outlines would read back empty.
    value["nPosBody"] = static_cast<int>(body.size());
    value["nPosDraw"] = static_cast<int>(draw.size());
    value["positionsBody"] = writeOutline(body);
    value["positionsDraw"] = writeOutline(draw);
    Json::Value& list = json::arrayAt(value, "gears");
    for (const GearRecord& gear : gears) {
        Json::Value& entry = list.append(Json::objectValue);
        entry["pos"] = writePoint(gear.position);
        entry["size"] = gear.size;
    }
    return value;
}

bool RoverRecord::isValid() const {
    return isValidOutline(body) && isValidOutline(draw) && gears.size() <= kMaxGears &&
           std::ranges::all_of(gears, isValidGear);
}

}  // namespace marevane
