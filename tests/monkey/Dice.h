/*
 * Turns one stream of 32-bit numbers into whole numbers, fractions, points and choices. Everything
 * goes through next(), so each roll shifts all later ones, and a run repeats only if the rolls
 * come in the same order.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

namespace marevane::test {

/// Never roll twice among the arguments of one call: their order is the compiler's to choose.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : source_(seed) {}

    std::uint32_t next() { return source_.next(); }
    /// Both ends included.
    int whole(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
    // The double stays below 1, but rounding to float can reach it, so `high` itself may come up.
    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() / 0x1p32); }
    bool chance(float probability) { return between(0, 1) < probability; }

    // Braces evaluate from left to right, so x is rolled before y here.
    engine::Vec2 within(const engine::Rect& box) {
        return {between(box.minX(), box.maxX()), between(box.minY(), box.maxY())};
    }
    engine::Vec2 near(engine::Vec2 point, float reach) {
        return point + engine::Vec2{between(-reach, reach), between(-reach, reach)};
    }

    template <class Range>
    auto pick(const Range& choices) {
        // `choices` must not be empty, or whole() would divide by zero.
        return *std::next(std::begin(choices), whole(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        // A bare braced list cannot be deduced as a Range, so it is named here.
        return pick<std::initializer_list<T>>(choices);
    }

private:
    engine::SeededRandom source_;
};

}  // namespace marevane::test
