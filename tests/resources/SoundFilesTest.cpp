/*
 * Walks the resource directory, decodes each music and effect file and checks its format, channel
 * count, peak level and waveform edges. The name prefix picks which files are tested and which
 * rules they get. `decode` turns a file into interleaved samples, which go either to the seam
 * check for looping sounds or to a check that the sound starts and ends near silence.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>
#include <sndfile.hh>

#include "resources/Resources.h"

namespace marevane::test {
namespace {

using namespace testing;

std::vector<float> decode(SndfileHandle& file) {
    std::vector<float> samples(file.frames() * file.channels());
    EXPECT_EQ(file.read(samples.data(), std::ssize(samples)), std::ssize(samples));
    return samples;
}

/// The step from a loop's last frame to its first is no larger than those around it.
void expectSeamless(const std::vector<float>& samples, int channels) {
    constexpr int kAround = 400;
    // A negative `i` counts back from the end. With 1000 stereo samples, `stepAt(1)` compares
    // sample 1 with sample 999, the same channel in the last frame.
    const auto stepAt = [&](int i) {
        const int size = samples.size();
        return std::abs(samples[(size + i) % size] - samples[(size + i - channels) % size]);
    };
    float usual = 0;
    // Starting at `channels` keeps the seam's own steps out of the yardstick.
    for (int i = channels; i < kAround; ++i) usual = std::max({usual, stepAt(i), stepAt(-i)});
    for (int channel = 0; channel < channels; ++channel) EXPECT_LE(stepAt(channel), usual);
}

TEST(SoundFiles, AreInTheFormatOfTheirNameUnclippedAndFreeOfClicks) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resourcePath(""))) {
        const std::string name = entry.path().filename();
        const bool isMusic = name.starts_with("mx_");
        if (!isMusic && !name.starts_with("fx_")) continue;
        SCOPED_TRACE(name);
        ++checked;

        SndfileHandle file(entry.path().string());
        ASSERT_GT(file.frames(), isMusic ? 60 * file.samplerate() : 0);
        EXPECT_EQ(file.format() & SF_FORMAT_TYPEMASK,
                  name.ends_with(".mp3") ? SF_FORMAT_MPEG : SF_FORMAT_WAV);
        EXPECT_EQ(file.channels(), isMusic ? 2 : 1) << "only mono sounds can be panned";

        const auto samples = decode(file);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-lowest, highest), AllOf(Gt(0.2f), Lt(0.95f)));
        if (isMusic || name.ends_with("_loop.wav")) {
            expectSeamless(samples, file.channels());
        } else {
            EXPECT_NEAR(samples.front(), 0, 0.02f);
            EXPECT_NEAR(samples.back(), 0, 0.002f);
        }
    }
    // Without this count, a directory with no matching files would pass unchecked.
    EXPECT_EQ(checked, 36);
}

}  // namespace
}  // namespace marevane::test
