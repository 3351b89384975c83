#pragma once

#include <cstdint>

#include "race/RaceTypes.h"

namespace marevane {

/// Every body of the race uses one value as its category, collision and contact-test mask. Each `Type`
/// owns four bits, so the user, the opponent and the bots pass through one another.
struct CollisionCategory {
    static constexpr std::uint32_t kTerrain = 0x999;  ///< Bodies and wheels of everyone.
    static constexpr std::uint32_t kTrigger = 0x990;  ///< Bodies and wheels of the opponent and the bots.
    static constexpr std::uint32_t kDiamond = 0xF;    ///< All that is the user's.

    static constexpr std::uint32_t body(Type type) { return ownedBy(type, 0b0001); }
    static constexpr std::uint32_t wheel(Type type) { return ownedBy(type, 0b1000); }
    static constexpr std::uint32_t noClipBody(Type type) { return ownedBy(type, 0b1100); }
    static constexpr std::uint32_t noClipWheel(Type type) { return ownedBy(type, 0b0011); }
    static constexpr std::uint32_t tunnelFloor(Type type) { return ownedBy(type, 0b0110); }

private:
    static constexpr std::uint32_t ownedBy(Type type, std::uint32_t bits) {
        return bits << (4 * static_cast<int>(type));
    }
};

/// What ray casts and contact rules filter by.
struct BodyTag {
    static constexpr int kRover = 1;
    static constexpr int kWheel = 2;
    static constexpr int kTerrain = 3;
    static constexpr int kEditorOutline = 10;
    static constexpr int kJumpMarker = 100;
    static constexpr int kNoClipMarker = 200;
};

}  // namespace marevane
