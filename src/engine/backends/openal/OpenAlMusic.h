#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "engine/backends/openal/SoundFile.h"

namespace engine {

/// One track, decoded a little ahead of where it plays. Needs an `OpenAlDevice`.
class OpenAlMusic {
public:
    /// How often `refill` is due while the track plays; a small part of what is decoded ahead.
    static constexpr std::chrono::milliseconds kRefillInterval{150};

    enum class State { Stopped, Playing, Paused };

    OpenAlMusic();
    OpenAlMusic(const OpenAlMusic&) = delete;
    OpenAlMusic& operator=(const OpenAlMusic&) = delete;
    ~OpenAlMusic();

    void play(const std::string& path, bool loop);
    void stop();
    void pause();
    void resume();
    void setVolume(float volume);
    /// Replaces what has been played, and notices the end of the track.
    void refill();

    State state() const { return state_; }

private:
    void enqueue(ALuint buffer);
    ALint query(ALenum property) const;

    ALuint source_ = 0;
    std::array<ALuint, 4> buffers_{};
    std::optional<SoundFile> file_;
    State state_ = State::Stopped;
    bool loop_ = false;
};

}  // namespace engine
