#pragma once

// What the two physics sources share. Nothing outside this folder includes it.

#include <cstdint>

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include "engine/core/Geometry.h"

namespace engine {

// Chipmunk filters queries like collisions. Every shape carries two extra bits that match a query and
// never another shape, so that rays see it whatever its masks.
constexpr std::uint32_t kQueryBit = 1U << 31;
constexpr std::uint32_t kShapeBit = 1U << 30;
constexpr std::uint32_t kGameBits = ~(kQueryBit | kShapeBit);
constexpr cpShapeFilter kQueryFilter{0, kQueryBit, kShapeBit};

/// Chipmunk aborts the process on a NaN, and squares what it is given: nothing beyond this gets in.
constexpr float kLargestValue = 1e12f;

inline bool isSane(float value) {
    return std::abs(value) <= kLargestValue;
}

inline bool isSane(Vec2 v) {
    return isSane(v.x) && isSane(v.y);
}

inline cpVect toChipmunk(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 fromChipmunk(cpVect v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

}  // namespace engine
