#pragma once

#include <vector>

#include "race/terrain/Diamond.h"

namespace marevane {

/// Formations of new diamonds, placed relative to (0, 0) and not yet added to a parent.
class DiamondFactory {
public:
    using Formation = std::vector<engine::Ref<Diamond>>;

    static Formation createRect(int columns, int rows);
    /// A ring of ten; the radius is in diamond widths.
    static Formation createCirc(int radius);
    static Formation createRomb();
    /// A zigzag of ten.
    static Formation createS();
};

}  // namespace marevane
