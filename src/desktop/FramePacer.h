#pragma once

#include <chrono>

namespace marevane::desktop {

/// Keeps the game's steps to a fixed rate, whatever the display's rate and the cost of drawing.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A machine that falls further behind than this plays slower instead.
    static constexpr int kMaxStepsPerFrame = 4;

    FramePacer(Clock::duration interval, Clock::time_point start) : interval_(interval), next_(start) {}

    Clock::time_point nextStep() const { return next_; }

    /// How many steps have come due since the last call.
    int takeSteps(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = 1 + (now - next_) / interval_;
        next_ += due * interval_;
        return due > kMaxStepsPerFrame ? kMaxStepsPerFrame : static_cast<int>(due);
    }

private:
    Clock::duration interval_;
    Clock::time_point next_;
};

}  // namespace marevane::desktop
