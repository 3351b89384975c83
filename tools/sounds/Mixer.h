#pragma once

#include <vector>

#include "Score.h"

namespace marevane::synth {

/// The finished samples, interleaved when the sound is stereo.
std::vector<float> render(const Sound& sound);

}  // namespace marevane::synth
