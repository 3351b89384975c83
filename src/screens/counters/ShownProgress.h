#pragma once

#include "engine/core/Singleton.h"

namespace marevane {

/// The numbers that the counters show. All counters of a kind share theirs, so that a new one can start
/// from what the last one showed and count towards the saved value.
struct ShownProgress : engine::Singleton<ShownProgress> {
    int coins = 0;
    int cups = 0;
    int best = 0;  ///< Metres.
    int level = 1;
    int score = 0;  ///< Points within the level.
};

}  // namespace marevane
