/*
 * Boils a run down to one number. Notes and vehicle positions pass through mix(), which folds them
 * byte by byte into the digest, so their order counts as much as their content. recordFrame() also
 * keeps the clock and counts the states entered.
 */
#include "monkey/Journal.h"

#include <bit>
#include <cstdio>
#include <utility>

#include "race/control/GameManager.h"
#include "race/vehicle/Player.h"

namespace marevane::test {

std::string_view nameOf(ScreenState state) {
    // In the order of the ScreenState values, which serve as the index; at() throws for one beyond
    // the list.
    constexpr std::array<std::string_view, Journal::kStateCount> kNames{
        "racing",      "menu",        "new-rover", "garage", "edit-rover", "results",
        "leaderboard", "level-stats", "offer",     "bank",   "tutorial",   "quit-dialog"};
    return kNames.at(static_cast<std::size_t>(state));
}

void Journal::mix(std::string_view bytes) {
    constexpr std::uint64_t kFnvPrime = 0x100000001B3;
    // FNV-1a. The bytes are unsigned so that those from 0x80 up are not sign-extended before the
    // XOR.
    for (const unsigned char byte : bytes) digest_ = (digest_ ^ byte) * kFnvPrime;
}

void Journal::recordFrame(float seconds) {
    played_ += seconds;
    const GameManager& race = GameManager::getInstance();
    // lastState_ starts at -1, so the first frame always counts as entering a state.
    if (const int state = static_cast<int>(race.state); std::exchange(lastState_, state) != state) {
        ++visits_.at(state);
        note("== {}", nameOf(race.state));
    }

    const std::array<const engine::Node*, 4> movers{&race, race.player.get(), race.enemy.get(),
                                                    race.bot.get()};
    for (const engine::Node* mover : movers) {
        if (!mover) continue;
        // Takes the raw bits, so even a difference in the last place of a float changes the
        // digest.
        const auto bytes = std::bit_cast<std::array<char, sizeof(engine::Vec2)>>(mover->getPosition());
        mix({bytes.data(), bytes.size()});
    }
}

void Journal::write(std::string_view line) {
    // Comes before the test of trace_, so a run has the same digest whether or not it is printed.
    mix(line);
    if (!trace_) return;
    fmt::print("{:8.3f} {}\n", played_, line);
    std::fflush(stdout);  // The next thing may be a crash.
}

}  // namespace marevane::test
