/*
 * Streams a track by passing four buffers round one source: `play` fills them, and `refill`
 * decodes the next part into each one that has been heard. Together they hold about a second at
 * 44.1 kHz. `state_` is what was asked for; the source itself may halt when it runs dry.
 */
#include "engine/backends/openal/OpenAlMusic.h"

namespace engine {
namespace {

/// A quarter of a second at 44.1 kHz.
constexpr std::size_t kBufferFrames = 11'025;

}  // namespace

OpenAlMusic::OpenAlMusic() {
    alGenSources(1, &source_);
    alGenBuffers(buffers_.size(), buffers_.data());
}

OpenAlMusic::~OpenAlMusic() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
}

void OpenAlMusic::play(const std::string& path, bool loop) {
    // Also takes the buffers off the source, so they can be filled again.
    stop();
    file_ = SoundFile::open(path);
    if (!file_) return;
    loop_ = loop;
    state_ = State::Playing;
    for (ALuint buffer : buffers_) enqueue(buffer);
    alSourcePlay(source_);
}

void OpenAlMusic::stop() {
    alSourceStop(source_);
    // Detaches the whole queue at once, which is allowed only after the source has stopped.
    alSourcei(source_, AL_BUFFER, AL_NONE);
    file_.reset();
    state_ = State::Stopped;
}

void OpenAlMusic::pause() {
    if (state_ != State::Playing) return;
    alSourcePause(source_);
    state_ = State::Paused;
}

void OpenAlMusic::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // The paused source counts as halted there, so it is started again.
    refill();
}

void OpenAlMusic::setVolume(float volume) {
    alSourcef(source_, AL_GAIN, volume);
}

void OpenAlMusic::refill() {
    if (state_ != State::Playing) return;
    // Asked first: a source that ran dry after the loop below would start again on stale buffers.
    const bool halted = query(AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        enqueue(buffer);
    }
    // Past the end nothing more is queued, so an empty queue means the track is over.
    if (query(AL_BUFFERS_QUEUED) == 0) {
        stop();
    } else if (halted) {
        alSourcePlay(source_);
    }
}

void OpenAlMusic::enqueue(ALuint buffer) {
    // A buffer that gets no data stays out of the queue.
    if (file_ && file_->decodeInto(buffer, kBufferFrames, loop_)) alSourceQueueBuffers(source_, 1, &buffer);
}

ALint OpenAlMusic::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace engine
