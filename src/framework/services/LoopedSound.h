#pragma once

#include <string>

#include "framework/services/AudioManager.h"

namespace marevane {

/// Owns at most one looped effect, which ends with its owner at the latest.
class LoopedSound {
public:
    LoopedSound() = default;
    LoopedSound(const LoopedSound&) = delete;
    LoopedSound& operator=(const LoopedSound&) = delete;
    ~LoopedSound() { stop(); }

    /// Stops the earlier loop first.
    void play(const std::string& file, float gain, float pitch = 1) {
        stop();
        audio_ = &AudioManager::getInstance();
        id_ = audio_->playEffect(file, true, pitch, 0, gain);
    }

    void stop() {
        if (isPlaying() && audio_) audio_->stopEffect(id_);
        id_ = 0;
    }

    bool isPlaying() const { return id_ != 0; }

private:
    engine::Weak<AudioManager> audio_;  // At shutdown the service may go first.
    engine::SoundId id_ = 0;
};

}  // namespace marevane
