/*
 * Turns being stuck or far behind into blink events whose half-periods shrink as the race nears
 * its loss. step() returns Toggle as a half-period starts, leaves the following frames to
 * countDown() until HalfPeriodOver, and returns Calm with all state reset once the danger is past.
 * A timer equal to the period means that no half-period is under way.
 */
#include "race/vehicle/WarningBlink.h"

#include <algorithm>
#include <cstdlib>

namespace marevane {

namespace {

constexpr int kGraceSeconds = 5;
constexpr int kFastestMetresBeforeLoss = 15;
constexpr int kCalm = 100;

/// How much calm one unit of `span` uses up. A whole number, so the fastest blink may come late.
int calmPerUnit(int span) {
    return kCalm / std::max(span, 1);
}

}  // namespace

WarningBlink::Event WarningBlink::step(float seconds, const Situation& situation) {
    const float warningLead = -0.5f * situation.winningLead;
    const bool farBehind = situation.multiplayer && situation.lead < warningLead;
    const bool keepingUp = !situation.multiplayer || situation.lead > warningLead;

    if (timer_ == period_ && (farBehind || situation.stuck > kGraceSeconds)) {
        timer_ -= seconds;
        return Event::Toggle;
    }
    if (situation.stuck == 0 && keepingUp) {
        *this = {};
        return Event::Calm;
    }
    return timer_ == period_ ? Event::None : countDown(seconds, situation);
}

WarningBlink::Event WarningBlink::countDown(float seconds, const Situation& situation) {
    timer_ -= seconds;
    const float byTime = kCalm - calmPerUnit(situation.stuckLimit - kGraceSeconds) * (elapsed_ + seconds);
    const int gap = situation.multiplayer ? std::abs(situation.lead) : 0;
    const float byGap = kCalm - calmPerUnit(situation.winningLead - kFastestMetresBeforeLoss) * gap;
    if (byTime <= byGap) elapsed_ += seconds;

    if (timer_ > 0) return Event::None;
    // The more pressing danger sets the pace. With a stuckLimit of 15 a second uses up 10, so 4
    // counted seconds leave 60 and give 0.38 s.
    timer_ = period_ = std::min(byTime, byGap) / kCalm * 0.55f + 0.05f;
    return Event::HalfPeriodOver;
}

}  // namespace marevane
