/*
 * Reads 16-bit samples through libsndfile and copies them into OpenAL buffers. The file keeps its
 * read position between calls to decodeInto, so successive buffers continue the sound.
 */
#include "engine/backends/openal/SoundFile.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::optional<SoundFile> SoundFile::open(const std::string& path) {
    SoundFile sound(path);
    const SndfileHandle& file = sound.file_;
    if (!file.error() && file.frames() > 0 && file.channels() <= 2) return sound;
    logWarning("cannot read the sound {}", path);
    return std::nullopt;
}

bool SoundFile::decodeInto(ALuint buffer, std::size_t frames, bool loop) {
    const sf_count_t wanted = std::min<sf_count_t>(frames, file_.frames());
    std::vector<short> samples(wanted * file_.channels());
    sf_count_t count = file_.read(samples.data(), std::ssize(samples));
    // A short read while looping means that the end was reached, so the rest comes from the start.
    // One rewind is enough, because the request is at most the whole file.
    if (loop && count < std::ssize(samples) && file_.seek(0, SEEK_SET) == 0) {
        count += file_.read(samples.data() + count, std::ssize(samples) - count);
    }
    if (count <= 0) return false;

    const ALenum format = file_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), count * sizeof(short), file_.samplerate());
    return true;
}

}  // namespace engine
