/*
 * Plays short sounds from buffers cached by path, through a pool of sources that grows on demand
 * and is then reused. A sound passes from its file to a buffer, then to a voice, which remembers
 * the settings so that a later volume change can be applied to it.
 */
#include "engine/backends/openal/OpenAlEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/openal/SoundFile.h"

namespace engine {
namespace {

/// A minute and a half. It bounds what a damaged header can make us allocate.
constexpr std::size_t kMaxFrames = 4'000'000;

ALint stateOf(ALuint source) {
    // If the query fails this value stands, and the voice counts as free.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

OpenAlEffects::~OpenAlEffects() {
    // Sources go first, since a buffer still attached to one cannot be deleted.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

ALuint OpenAlEffects::load(const std::string& path) {
    const auto [entry, isNew] = buffers_.try_emplace(path, AL_NONE);
    ALuint& buffer = entry->second;
    if (!isNew) return buffer;
    if (auto file = SoundFile::open(path)) {
        alGenBuffers(1, &buffer);
        file->decodeInto(buffer, kMaxFrames, false);
    }
    return buffer;
}

void OpenAlEffects::play(SoundId id, const std::string& path, const Settings& settings) {
    const ALuint buffer = load(path);
    Voice* voice = buffer == AL_NONE ? nullptr : takeVoice();
    // The sound is dropped when its file failed to load or when loops hold every voice.
    if (!voice) return;
    voice->id = id;
    voice->settings = settings;

    const ALuint source = voice->source;
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    // A voice taken from another sound may still be playing, and its buffer cannot be changed
    // until it stops.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, buffer);
    alSourcei(source, AL_LOOPING, settings.loop);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcef(source, AL_GAIN, settings.gain * volume_);
    // The distance is 1 at any pan, so panning does not change the loudness by distance: 0.6 gives
    // (0.6, 0, -0.8).
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));  // on a half circle ahead
    alSourcePlay(source);
}

void OpenAlEffects::stop(SoundId id) {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    // A finished voice keeps its id until it is reused, so stopping it again does no harm.
    if (voice != voices_.end()) alSourceStop(voice->source);
}

void OpenAlEffects::stopAll() {
    for (const Voice& voice : voices_) alSourceStop(voice.source);
}

void OpenAlEffects::pauseAll() {
    for (const Voice& voice : voices_) alSourcePause(voice.source);
}

void OpenAlEffects::resumeAll() {
    for (const Voice& voice : voices_) {
        // Playing a source that is not paused would start it from the beginning.
        if (stateOf(voice.source) == AL_PAUSED) alSourcePlay(voice.source);
    }
}

void OpenAlEffects::setVolume(float volume) {
    volume_ = volume;
    for (const Voice& voice : voices_) alSourcef(voice.source, AL_GAIN, voice.settings.gain * volume);
}

OpenAlEffects::Voice* OpenAlEffects::takeVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        const ALint state = stateOf(voice.source);
        if (state != AL_PLAYING && state != AL_PAUSED) return &voice;
        // Ids rise with each sound, so the lowest is the oldest: of a loop 5 and sounds 7 and 9, 7
        // gives way.
        if (!voice.settings.loop && (!oldest || voice.id < oldest->id)) oldest = &voice;
    }
    if (std::ssize(voices_) == kMaxVoices) return oldest;
    Voice& added = voices_.emplace_back();
    alGenSources(1, &added.source);
    return &added;
}

}  // namespace engine
