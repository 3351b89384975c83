/*
 * Records audio calls as plain state that can be read back, such as running loops, the music's
 * name, volumes and pauses. Nothing ends by itself here: music counts as playing until it is
 * paused or stopped, even when it was started without looping.
 */
#pragma once

#include <map>

#include "engine/audio/AudioPlayer.h"

namespace engine {

/// Keeps the state that a real player would have, and makes no sound.
class SilentAudioPlayer : public AudioPlayer {
public:
    void preloadEffect(const std::string&) override {}
    SoundId playEffect(const std::string& file, bool loop, float, float, float) override {
        // Counting up before use makes the first id 1, which keeps 0 free.
        ++lastId_;
        // One-shot effects are not recorded, so stopping one later simply erases nothing.
        if (loop) loops[lastId_] = file;
        return lastId_;
    }
    void stopEffect(SoundId id) override { loops.erase(id); }
    void stopAllEffects() override { loops.clear(); }
    void pauseAllEffects() override { effectsPaused = true; }
    void resumeAllEffects() override { effectsPaused = false; }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }

    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string& file, bool) override {
        music = file;
        musicPaused = false;
    }
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    // A pause keeps the name, so resuming is enough to make this true again.
    bool isMusicPlaying() const override { return !music.empty() && !musicPaused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    std::map<SoundId, std::string> loops;  ///< The looped effects not yet stopped.
    std::string music;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool effectsPaused = false;
    bool musicPaused = false;

private:
    SoundId lastId_ = 0;
};

}  // namespace engine
