#pragma once

#include <random>
#include <vector>

#include "Score.h"

namespace marevane::synth {

/// One note, held for `seconds` and then released.
std::vector<float> renderVoice(const Oscillator& oscillator, double frequency, double seconds,
                               std::minstd_rand& noise);

}  // namespace marevane::synth
