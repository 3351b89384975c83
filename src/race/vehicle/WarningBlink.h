#pragma once

namespace marevane {

/// The timing of a participant's warning, which quickens as its race comes closer to being lost.
class WarningBlink {
public:
    struct Situation {
        float stuck;  ///< Seconds without progress.
        bool multiplayer;
        int lead;         ///< Metres ahead of the other side.
        int stuckLimit;   ///< Above 5.
        int winningLead;  ///< Above 15.
    };

    enum class Event { None, Toggle, Calm, HalfPeriodOver };

    Event step(float seconds, const Situation& situation);
    float halfPeriod() const { return period_; }

private:
    static constexpr float kSlowest = 0.6f;

    Event countDown(float seconds, const Situation& situation);

    float elapsed_ = 0;
    float period_ = kSlowest;
    float timer_ = kSlowest;  ///< Equals the period between half-periods.
};

}  // namespace marevane
