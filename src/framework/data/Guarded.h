#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace marevane {

/// A number that a memory editor can neither find nor change. It is kept twice, each copy masked by a
/// key that changes with every write and sealed with a checksum. A copy whose seal is broken is passed
/// over; with both broken the number reads as 0.
template <class T>
class Guarded {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= sizeof(std::uint64_t));

public:
    Guarded(T value = {}) { set(value); }

    T get() const {
        T value{};
        for (const Copy& copy : copies_) {
            if (copy.seal != sealOf(copy)) continue;
            const std::uint64_t bits = copy.masked ^ copy.key;
            std::memcpy(&value, &bits, sizeof value);
            break;
        }
        return value;
    }

    void set(T value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof value);
        for (Copy& copy : copies_) {
            // Keys come from the address, so that the game's random numbers are left alone.
            copy.key = scramble(copy.key + reinterpret_cast<std::uintptr_t>(&copy));
            copy.masked = bits ^ copy.key;
            copy.seal = sealOf(copy);
        }
    }

    operator T() const { return get(); }
    Guarded& operator=(T value) {
        set(value);
        return *this;
    }
    Guarded& operator+=(T change) { return *this = get() + change; }
    Guarded& operator-=(T change) { return *this = get() - change; }
    Guarded& operator++() { return *this += 1; }

private:
    struct Copy {
        std::uint64_t key = 0;
        std::uint64_t masked = 0;
        std::uint64_t seal = 0;
    };

    static constexpr std::uint64_t scramble(std::uint64_t bits) {
        constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 32)) * kOddMultiplier + 1;
        return bits ^ (bits >> 29);
    }
    static constexpr std::uint64_t sealOf(const Copy& copy) {
        return scramble(scramble(copy.key) + copy.masked);
    }

    std::array<Copy, 2> copies_;
};

}  // namespace marevane
