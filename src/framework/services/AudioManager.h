#pragma once

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Singleton.h"

namespace marevane {

class SaveData;

/// Music and effects, under the player's two saved switches. Durations and delays are seconds; a fade's
/// `floor` and `target` are fractions of the full music volume.
class AudioManager : public engine::Object, public engine::Singleton<AudioManager> {
public:
    AudioManager();
    bool init() override;

    bool isAudioEnabled() const;
    bool isMusicEnabled() const;
    void setAudioEnabled(bool on);
    void setMusicEnabled(bool on);
    void toggleAudio() { setAudioEnabled(!isAudioEnabled()); }
    void toggleMusic() { setMusicEnabled(!isMusicEnabled()); }

    /// With effects off the sound still plays, at no volume.
    virtual engine::SoundId playEffect(const std::string& file, bool loop, float pitch, float pan,
                                       float gain);
    /// Once, centred, at its own pitch.
    engine::SoundId playEffect(const std::string& file, float gain) {
        return playEffect(file, false, 1, 0, gain);
    }
    virtual void stopEffect(engine::SoundId id);

    /// Waits for a running fade-out to end.
    void fadeInMusic(float duration, const std::string& file, float delay, float target);
    /// With a `nextFile`, a fade-in of that track follows.
    void fadeOutMusic(float outDuration, const std::string& nextFile, float inDuration, float inDelay,
                      float floor, float inTarget);
    /// Stops all effects at the end, and then brings their volume back.
    void fadeOutAllEffects(float duration);

    void update(float seconds);

private:
    struct Fade {
        bool running = false;
        float duration = 1;
        float remaining = 0;

        /// Returns the progress, from 0 to 1, and stops running at the end.
        float advance(float seconds);
    };

    void restoreEffectsVolume(float seconds);
    void stepMusicFadeOut(float seconds);
    void endMusicFadeOut();
    void stepMusicFadeIn(float seconds);
    void stepEffectsFade(float seconds);

    engine::AudioPlayer& player_;
    SaveData& saveData_;

    Fade musicOut_;
    Fade musicIn_;
    float inDelay_ = 0;
    float inTarget_ = 1;
    float floor_ = 0;
    std::string currentTrack_;
    std::string nextTrack_;
    float musicVolume_ = 0;

    Fade effectsOut_;
    float restoreTimer_ = 0;
    float effectsVolume_ = 0;
};

/// The common case: one effect, once.
inline void playSound(const std::string& file, float gain) {
    AudioManager::getInstance().playEffect(file, gain);
}

}  // namespace marevane
