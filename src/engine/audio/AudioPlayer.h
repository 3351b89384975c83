#pragma once

#include <string>

namespace engine {

/// 0 stands for no sound; playing never returns it.
using SoundId = unsigned;

/// One streamed music track and any number of effects. Files are resource names; one that is missing or
/// damaged is logged and stays silent. Engine thread only.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void preloadEffect(const std::string& file) = 0;
    /// `pan` runs from -1 (left) to 1 (right); `gain` multiplies the effects volume.
    virtual SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    /// For the host, while the game is out of sight: a loop would go on with no frame to end it.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// Also changes the effects that are playing.
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
