#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace marevane {

class GameManager;
class Player;

/// Other players' rovers, parked out of sight and dropped onto the track one at a time.
class BotPool {
public:
    static constexpr float kFirstWaitInRace = 15;

    explicit BotPool(GameManager& race) : race_(race) {}

    /// Adds a bot for each suitable user of the cached list.
    void load();
    void clear();
    const std::vector<engine::Ref<Player>>& bots() const { return bots_; }

    /// Drops a bot above the ground at the screen's centre, if one may appear now.
    void drop();
    void wait(float seconds) { spawnTimer_ = seconds; }
    /// Counts towards the next drop while no bot is driving.
    void countDown(float seconds);
    /// Drives the active bot, or else counts down.
    void step(float seconds);

private:
    static constexpr float kWait = 5;

    bool mayDrop() const;
    void drive(Player& bot, float seconds);
    bool trySpeed(Player& bot);
    void park(Player& bot);

    GameManager& race_;
    std::vector<engine::Ref<Player>> bots_;
    float spawnTimer_ = kWait;
};

}  // namespace marevane
