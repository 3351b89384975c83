#pragma once

#include <array>
#include <vector>

namespace marevane::synth {

struct Frame {
    float left = 0, right = 0;
};

/// Eight delay lines that feed one another; high notes die away first.
class Reverb {
public:
    /// `seconds` is the time it takes to fall by 60 dB.
    explicit Reverb(double seconds);

    Frame process(float input);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t position = 0;
        float feedback = 0;
        float output = 0;
    };

    std::array<Line, 8> lines_;
};

}  // namespace marevane::synth
