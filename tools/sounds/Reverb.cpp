#include "Reverb.h"

#include <cmath>

#include "Score.h"

namespace marevane::synth {
namespace {

/// In samples. Primes, so that echoes seldom coincide.
constexpr std::array<int, 8> kDelays = {1031, 1327, 1523, 1871, 2053, 2311, 2617, 2903};
constexpr float kBrightness = 0.55f;
constexpr float kOutputGain = 0.35f;
/// Keeps a dying tail out of the denormal range, where arithmetic is very slow.
constexpr float kFloor = 1e-20f;

}  // namespace

Reverb::Reverb(double seconds) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].samples.resize(kDelays[i]);
        lines_[i].feedback = std::pow(0.001, kDelays[i] / (seconds * kSampleRate));
    }
}

Frame Reverb::process(float input) {
    Frame frame;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        line.output += kBrightness * (line.samples[line.position] * line.feedback - line.output);
        (i % 2 ? frame.right : frame.left) += line.output;
    }
    // Taking twice the mean from each line mixes them all and loses no energy.
    const float reflection = 2 * (frame.left + frame.right) / lines_.size();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        line.samples[line.position] = line.output - reflection + (i % 4 < 2 ? input : -input) + kFloor;
        if (++line.position == line.samples.size()) line.position = 0;
    }
    return {frame.left * kOutputGain, frame.right * kOutputGain};
}

}  // namespace marevane::synth
