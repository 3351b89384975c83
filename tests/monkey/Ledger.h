#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/java/JavaMethodTable.h"
#include "monkey/Journal.h"

namespace marevane {
class Player;
}

namespace marevane::test {

/// Works out for itself what the player must own, from what the platform delivered and how the races ended.
class Ledger : public engine::Object {
public:
    explicit Ledger(Journal& journal) : journal_(journal) {}

    /// Before each launch, once the platform is installed. What the game loads must be something that it
    /// held since it last told the store that a purchase was safe.
    void open(engine::JavaMethodTable& java);

    /// After anything that may have changed the coins or the cups. `released` is where a finger has just
    /// lifted, the only way to spend.
    void audit(std::optional<engine::Vec2> released = {});

    /// The backend has deactivated the login.
    void startOver();

private:
    struct Books {
        int coins = 0;
        int cups = 0;
        std::set<std::string> purchases;  ///< Credited, by transaction id.

        bool operator==(const Books&) const = default;
    };

    void hear(const std::string& name, const engine::Value& params);
    void creditPurchase(const engine::Value& report);
    void creditVideo();
    void followRace();
    void settleRace();

    Journal& journal_;
    Books books_;
    std::vector<Books> maybeOnDisk_;  ///< Oldest first.
    bool videoIsForCoins_ = false;
    bool rewardIsDue_ = false;

    engine::Weak<Player> racer_;
    bool raceIsOpen_ = false;
    int diamonds_ = 0;
    bool rewardedInRace_ = false;
};

}  // namespace marevane::test
