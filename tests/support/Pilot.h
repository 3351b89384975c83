#pragma once

#include <initializer_list>

#include "race/control/GameManager.h"

namespace marevane::test {

/// Plays the user's boosts as an attentive player would, and buys none. It keeps to the boost bar's rules.
class Pilot {
public:
    explicit Pilot(GameManager& race) : race_(race) {}

    void operator()(float seconds);

private:
    void meetObstacle(const Player& rover);
    void fireFirstReady(std::initializer_list<Active> boosts);

    GameManager& race_;
    float lockOut_ = 0;
};

}  // namespace marevane::test
