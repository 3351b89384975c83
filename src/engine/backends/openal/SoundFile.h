#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <AL/al.h>
#include <sndfile.hh>

namespace engine {

/// A mono or stereo WAV or MP3 file that decodes into OpenAL buffers.
class SoundFile {
public:
    /// Logs the path when the file is missing, damaged or empty.
    static std::optional<SoundFile> open(const std::string& path);

    /// Puts up to `frames` of what comes next in `buffer`; with `loop`, the start follows the end.
    /// False when nothing was left.
    bool decodeInto(ALuint buffer, std::size_t frames, bool loop);

private:
    explicit SoundFile(const std::string& path) : file_(path) {}

    SndfileHandle file_;
};

}  // namespace engine
