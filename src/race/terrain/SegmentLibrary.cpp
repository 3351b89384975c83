/*
 * Loads a terrain segment's six layer files on the first request and answers later ones from
 * memory, keyed by difficulty and index.
 */
#include "race/terrain/SegmentLibrary.h"

#include "race/EnumArray.h"

namespace marevane {

namespace {

constexpr EnumArray<Difficulty, const char*, 3> kFilePrefixes{{"easy", "medium", "hard"}};
constexpr EnumArray<Difficulty, const char*, 3> kNamePrefixes{
    {"GROUND EASY ", "GROUND MEDIUM ", "GROUND HARD "}};

TerrainSegment readSegment(Difficulty difficulty, int number) {
    const auto file = [=](const std::string& layer) {
        // The zero is a fixed part of the name, not padding: easy_light_07.json is followed in
        // time by easy_light_010.json.
        return numberedFile(kFilePrefixes[difficulty] + layer + "_0", number);
    };
    return {.name = kNamePrefixes[difficulty] + std::to_string(number),
            .mesh = readMesh(file("")),
            .light = readPolygons(file("_light")),
            .shadow = readPolygons(file("_shadow")),
            .jumpMarkers = readPoints(file("_jump")),
            .noClipMarkers = readPoints(file("_noclip")),
            .diamonds = readPoints(file("_diamanti"))};
}

}  // namespace

// A map does not move its entries, so returned references stay valid while further segments load.
const TerrainSegment& SegmentLibrary::get(Difficulty difficulty, int index) {
    const auto [entry, isNew] = loaded_.try_emplace({difficulty, index});
    if (isNew) entry->second = readSegment(difficulty, index + 1);
    return entry->second;
}

}  // namespace marevane
