#pragma once

#include <map>
#include <string>
#include <vector>

#include <AL/al.h>

#include "engine/audio/AudioPlayer.h"

namespace engine {

/// Sounds that are decoded once and kept, and the voices that play them. Needs an `OpenAlDevice`.
class OpenAlEffects {
public:
    /// One more takes the place of the oldest that is not a loop.
    static constexpr int kMaxVoices = 32;

    struct Settings {
        bool loop = false;
        float pitch = 1;
        float pan = 0;
        float gain = 1;
    };

    OpenAlEffects() = default;
    OpenAlEffects(const OpenAlEffects&) = delete;
    OpenAlEffects& operator=(const OpenAlEffects&) = delete;
    ~OpenAlEffects();

    /// The sound's buffer; AL_NONE when the file cannot be read, which is tried and logged only once.
    ALuint load(const std::string& path);
    void play(SoundId id, const std::string& path, const Settings& settings);
    void stop(SoundId id);
    void stopAll();
    void pauseAll();
    void resumeAll();
    void setVolume(float volume);

private:
    struct Voice {
        ALuint source = 0;
        SoundId id = 0;
        Settings settings;
    };

    Voice* takeVoice();

    std::map<std::string, ALuint> buffers_;
    std::vector<Voice> voices_;
    float volume_ = 1;
};

}  // namespace engine
