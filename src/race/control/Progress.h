#pragma once

#include <algorithm>

#include "framework/data/Guarded.h"
#include "race/Tuning.h"

namespace marevane {

/// How far a participant has come, and for how long it has come no farther.
class Progress {
public:
    Progress() = default;
    explicit Progress(float startX) : startX_(startX) {}

    float startX() const { return startX_; }
    /// Metres, as last measured; negative behind the start.
    int dist() const { return dist_; }

    /// Runs the stuck timer, or restarts it when `x` is a new best. True when it ran.
    bool stepStuckTimer(float x, float seconds, bool mayRun = true) {
        if (metresAt(x) > maxDist_) {
            time = 0;
            return false;
        }
        if (mayRun) time += seconds;
        return mayRun;
    }
    bool isHalfStuck() const { return time >= 0.5f * tuning::stuckLimit(); }
    bool isStuck() const { return time >= tuning::stuckLimit(); }

    void measure(float x) {
        dist_ = metresAt(x);
        maxDist_ = std::max<int>(maxDist_, dist_);
    }

    float time = 0;  ///< The stuck timer, in seconds.

private:
    int metresAt(float x) const { return static_cast<int>((x - startX_) / tuning::pointsPerMetre()); }

    float startX_ = 0;
    Guarded<int> dist_;
    Guarded<int> maxDist_;
};

}  // namespace marevane
