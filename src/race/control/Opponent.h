#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "race/control/Rivals.h"

namespace marevane {

class GameManager;
class Player;
class Rover;

/// The other side of a multiplayer race.
class Opponent {
public:
    explicit Opponent(GameManager& race) : race_(race) {}

    /// Takes the cached opponent. One that has turned unsound since the last call leaves the earlier one,
    /// so a launch that was allowed has someone to race.
    void refresh();
    /// Null when there has never been a sound opponent.
    engine::Ref<Rover> buildRover();

    /// Boosts when it falls behind. Tells whether the user has won, once that is decided.
    std::optional<bool> step(Player& enemy, const Player& user, float seconds);

private:
    bool isUrged() const;
    void catchUp(Player& enemy);

    GameManager& race_;
    std::optional<Rival> rival_;
};

}  // namespace marevane
