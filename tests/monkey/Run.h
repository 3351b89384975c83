#pragma once

#include <memory>

#include "monkey/Complaints.h"
#include "monkey/Invariants.h"
#include "monkey/Monkey.h"
#include "monkey/UnreliableBackend.h"
#include "support/GameDriver.h"

namespace marevane::test {

/// One seed's random play: a device, its player and the world around them, through any number of launches.
/// Most seeds play on the unreliable phone, the others with the desktop's own stand-ins.
class Run {
public:
    Run(std::uint64_t seed, Journal& journal);

    /// Throws a `Violation` at the first fault.
    void play(double seconds);

private:
    void launch();
    void prepare(TestEngine& engine);
    void playFor(float seconds);
    void returnToMenu();
    void interrupt();
    void goToBackground();
    void step();

    Journal& journal_;
    Complaints complaints_;
    Dice dice_;
    const TempDirectory data_;
    const std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    Weather weather_{dice_, *clock_};
    const std::shared_ptr<UnreliableBackend> backend_;
    UnreliablePlatform platform_{dice_, weather_, journal_};
    const engine::Ref<Ledger> ledger_;
    Hand hand_{journal_, *ledger_};
    Monkey monkey_{dice_, hand_, platform_, journal_};
    Invariants invariants_;
    const bool onDesktop_;
    int launches_ = 0;
    float unevenness_ = 0;  ///< The share of frames that are too long or too short.
    float lastFrame_ = kFrame;
    std::unique_ptr<GameDriver> game_;
};

}  // namespace marevane::test
