/*
 * Renders the sounds described in the score files to audio files in one folder. The sources are
 * read into the same Score before the first sound is written, so later files can use the
 * instruments of earlier ones, and a mistake in a source leaves the folder untouched.
 */
#include <cstdio>
#include <stdexcept>

#include <sndfile.hh>

#include "Mixer.h"
#include "Score.h"

namespace {

using namespace marevane::synth;

/// From 0, the best, to 1, the smallest.
constexpr double kMp3Compression = 0.2;

void write(const Sound& sound, const std::string& folder) {
    const std::string path = folder + "/" + sound.file;
    const bool isMp3 = path.ends_with(".mp3");
    const int format = isMp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle file(path, SFM_WRITE, format, sound.stereo ? 2 : 1, kSampleRate);
    // The level has to be set before the first samples are written.
    if (isMp3) {
        double compression = kMp3Compression;
        file.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    }

    const auto samples = render(sound);
    // Also catches a failed opening. The count is of single samples, not frames.
    if (file.error() || file.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(path + ": " + file.strError());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make-sounds FOLDER SOURCE...\n", stderr);
        return 2;
    }
    try {
        Score score;
        for (int i = 2; i < argc; ++i) readScore(argv[i], score);
        for (const Sound& sound : score.sounds) write(sound, argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
