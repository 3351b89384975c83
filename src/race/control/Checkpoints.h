#pragma once

#include <array>

namespace marevane {

/// The five zones of a single-player run.
struct Checkpoints {
    static constexpr int kZones = 5;

    struct Position {
        int zone;       ///< From 1.
        float percent;  ///< Of that zone; above 100 beyond the last checkpoint.
    };

    static Checkpoints fromTuning();

    Position locate(float points, int pointsPerMetre) const;
    /// Every metre counts the number of its zone.
    int score(int metres) const;

    std::array<int, kZones> checks{};  ///< Metres from the start to each zone's end.
};

}  // namespace marevane
