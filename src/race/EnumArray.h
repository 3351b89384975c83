#pragma once

#include <array>
#include <cstddef>

#include "race/RaceTypes.h"

namespace marevane {

/// One value for each of an enumeration's `N` members, which count from 0.
template <class Enum, class T, std::size_t N>
struct EnumArray {
    std::array<T, N> values{};

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
};

template <class T>
using PerType = EnumArray<Type, T, 3>;
template <class T>
using PerBoost = EnumArray<Active, T, 4>;

inline constexpr std::array kAllTypes{Type::PLAYER, Type::ENEMY, Type::BOT};
inline constexpr std::array kAllBoosts{Active::SPEED, Active::JUMP, Active::FLY, Active::NOCLIP};

}  // namespace marevane
