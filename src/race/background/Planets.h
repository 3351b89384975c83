#pragma once

#include <array>

#include "engine/graphics/Sprite.h"

namespace marevane {

/// Three planets adrift in the sky. One that leaves the screen gives way to one of the current zone's.
class Planets : public engine::Node {
public:
    bool init() override;
    void layOut();
    /// Follows the view's movement.
    void scroll(engine::Vec2 delta, int zone);

private:
    static constexpr int kPerZone = 3;

    /// `side` is 1 for the right edge and -1 for the left.
    void replace(int slot, int zone, float side);
    void show(int slot, int number);

    std::array<engine::Ref<engine::Sprite>, kPerZone> planets_;  ///< From far to near.
    std::array<int, kPerZone> numbers_{};
};

}  // namespace marevane
