#include "engine/core/Random.h"

#include <random>

namespace engine {

// SplitMix64: neighbouring seeds give unrelated numbers from the first draw on.
std::uint32_t SeededRandom::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

std::uint64_t freshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace engine
