#pragma once

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// Unix time in seconds, with fraction.
    virtual double now() const = 0;
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

/// Moves only when told to.
class ManualClock final : public Clock {
public:
    /// Noon UTC on 15 January 2025, hours from a change of date in most time zones.
    static constexpr double kDefaultStart = 1'736'942'400;

    explicit ManualClock(double start = kDefaultStart) : now_(start) {}

    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace engine
