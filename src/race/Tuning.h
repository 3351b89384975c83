#pragma once

#include <algorithm>

#include "framework/data/StatsManager.h"

/// The fields of the tuning table that several parts of the race read.
namespace marevane::tuning {

inline int global(const char* field) {
    return StatsManager::getInstance().getGlobalField<int>(field);
}

inline int pointsPerMetre() {
    return std::max(global("point_dist"), 1);
}

/// Seconds without progress that end a run.
inline int stuckLimit() {
    return global("max_time");
}

/// Metres of lead that decide a multiplayer race.
inline int winningLead() {
    return global("mp_dist");
}

}  // namespace marevane::tuning
