#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "race/RaceTypes.h"

namespace marevane::test {

std::string_view nameOf(ScreenState state);

/// What happened in a run, boiled down to a digest: two runs with the same digest were the same run.
class Journal {
public:
    static constexpr std::size_t kStateCount = 12;

    /// With `trace`, every note is also printed.
    explicit Journal(bool trace) : trace_(trace) {}

    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        write(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Counts for the digest, but is not printed.
    void mix(std::string_view bytes);
    /// Takes in the running game's state and its vehicles' exact positions.
    void recordFrame(float seconds);

    /// Seconds of frames so far.
    double played() const { return played_; }
    std::uint64_t digest() const { return digest_; }
    /// How often each state was entered.
    const std::array<int, kStateCount>& visits() const { return visits_; }

private:
    void write(std::string_view line);

    bool trace_;
    double played_ = 0;
    std::uint64_t digest_ = 0xCBF29CE484222325;
    std::array<int, kStateCount> visits_{};
    int lastState_ = -1;
};

}  // namespace marevane::test
