#pragma once

#include "engine/graphics/Sprite.h"

namespace marevane {

class GameManager;

/// Marks the two distances to beat in a single-player run: the player's best and the day's.
class Milestones {
public:
    explicit Milestones(GameManager& race) : race_(race) {}

    void start();
    void step();
    void clear();

private:
    void plantFlag();

    GameManager& race_;
    engine::Weak<engine::Sprite> bestFlag_;
    int best_ = 0;  ///< Metres, when the race started.
    bool cheered_ = false;
};

}  // namespace marevane
