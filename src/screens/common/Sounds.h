#pragma once

#include <string>

#include "engine/audio/AudioPlayer.h"

namespace marevane {

void playSound(const std::string& file, float gain);

/// A button.
void playClick();
/// A way back.
void playBack();
/// A slide.
void playWhoosh();

/// An effect that repeats until it is stopped or its owner goes.
class SoundLoop {
public:
    SoundLoop() = default;
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;
    ~SoundLoop() { stop(); }

    /// Does nothing while the loop plays.
    void start(const std::string& file, float gain, float pitch = 1);
    void stop();
    bool isPlaying() const { return id_ != 0; }

private:
    engine::SoundId id_ = 0;
};

}  // namespace marevane
