#pragma once

#include <functional>
#include <map>

#include "engine/core/Clock.h"
#include "monkey/Dice.h"

namespace marevane::test {

/// How the world outside the game behaves just now, and the answers that are on their way through it.
class Weather {
public:
    Weather(Dice& dice, const engine::Clock& clock) : dice_(dice), clock_(clock) {}

    /// Fair for about half of the time, so that the game also gets somewhere.
    void change() { faultRate_ = dice_.pick({0.0f, 0.0f, 0.1f, 0.4f}); }
    void clearUp() { faultRate_ = 0; }

    /// Rolls for one thing going wrong. A `share` below 1 is for the rarer faults.
    bool fails(float share = 1) { return dice_.chance(faultRate_ * share); }
    /// Seconds that an answer takes.
    float delay() { return fails() ? dice_.between(1, 25) : dice_.between(0, 0.3f); }

    void after(float seconds, std::function<void()> work) {
        underWay_.emplace(clock_.now() + seconds, std::move(work));
    }
    /// Runs the earliest piece of work that is due. False when there is none.
    bool deliverNext() {
        if (underWay_.empty() || underWay_.begin()->first > clock_.now()) return false;
        underWay_.extract(underWay_.begin()).mapped()();
        return true;
    }
    void dropAll() { underWay_.clear(); }

private:
    Dice& dice_;
    const engine::Clock& clock_;
    float faultRate_ = 0;
    std::multimap<double, std::function<void()>> underWay_;
};

}  // namespace marevane::test
