#pragma once

#include <algorithm>
#include <array>

namespace marevane {

enum class Difficulty { Easy, Medium, Hard };

/// Percent of a track's segments; the rest are hard.
struct DifficultyMix {
    int easy;
    int medium;

    /// For a roll from 1 to 100.
    constexpr Difficulty pick(int roll) const {
        if (roll <= easy) return Difficulty::Easy;
        return roll <= easy + medium ? Difficulty::Medium : Difficulty::Hard;
    }
};

constexpr DifficultyMix mixForZone(int zone) {
    constexpr std::array<DifficultyMix, 5> kMixes{{{95, 5}, {75, 20}, {50, 35}, {25, 40}, {10, 25}}};
    return zone >= 1 && zone <= std::ssize(kMixes) ? kMixes[zone - 1] : DifficultyMix{100, 0};
}

/// Of a multiplayer race.
constexpr DifficultyMix mixForLevel(int level) {
    constexpr std::array<DifficultyMix, 10> kMixes{
        {{80, 20}, {70, 30}, {60, 40}, {60, 30}, {50, 30}, {40, 40}, {40, 30}, {30, 40}, {20, 40}, {20, 30}}};
    return kMixes[std::clamp<int>(level, 1, kMixes.size()) - 1];
}

}  // namespace marevane
