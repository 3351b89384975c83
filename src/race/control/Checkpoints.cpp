/*
 * Adds tuned zone lengths up into distances from the start, by which a run's zone, percentage and
 * score are found.
 */
#include "race/control/Checkpoints.h"

#include <algorithm>
#include <string>

#include "framework/data/StatsManager.h"

namespace marevane {

Checkpoints Checkpoints::fromTuning() {
    const StatsManager& stats = StatsManager::getInstance();
    Checkpoints result;
    float sum = 0;
    for (int zone = 1; zone <= kZones; ++zone) {
        sum += stats.getGlobalField<float>("check" + std::to_string(zone));
        // Only the stored total is cut to whole metres, so fractions carry over: lengths of 100.5
        // and 100.5 give 100 and 201.
        result.checks[zone - 1] = static_cast<int>(sum);
    }
    return result;
}

Checkpoints::Position Checkpoints::locate(float points, int pointsPerMetre) const {
    const auto endOf = [&](int zone) { return zone == 0 ? 0.0f : checks[zone - 1] * pointsPerMetre; };
    int zone = 1;
    while (zone < kZones && points >= endOf(zone)) ++zone;
    const float length = endOf(zone) - endOf(zone - 1);
    return {zone, length > 0 ? (points - endOf(zone - 1)) * (100 / length) : 0};
}

int Checkpoints::score(int metres) const {
    int total = std::max(metres, 0);
    // With zones ending at 100, 250 and 400, 300 metres score 300 + 200 + 50 = 550.
    for (int zone = 1; zone < kZones; ++zone) total += std::max(metres - checks[zone - 1], 0);
    return total;
}

}  // namespace marevane
