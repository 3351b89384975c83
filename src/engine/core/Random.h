#pragma once

#include <cstdint>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Uniform over all 32-bit values.
    virtual std::uint32_t next() = 0;
};

/// The same seed gives the same numbers on every machine. Not for secrets.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint32_t next() override;

private:
    std::uint64_t state_;
};

/// A seed from the operating system, different on every call.
std::uint64_t freshSeed();

}  // namespace engine
