#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/audio/SilentAudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/java/JavaMethodTable.h"
#include "engine/scene/Scene.h"
#include "support/TempDirectory.h"

namespace marevane::test {

constexpr float kFrame = 1.0f / 60;

/// Also remembers every effect that was played.
class RecordingAudioPlayer : public engine::SilentAudioPlayer {
public:
    struct Effect {
        std::string file;
        bool loop;
        float pitch;
        float gain;
    };

    engine::SoundId playEffect(const std::string& file, bool loop, float pitch, float pan,
                               float gain) override;
    int timesPlayed(const std::string& file) const;

    std::vector<Effect> effects;
};

struct TestEngineOptions {
    std::uint64_t seed = 1;
    engine::Size frameSize{1280, 720};
    /// Empty for a temporary one. Give the same directory to two engines in turn to restart the game.
    std::string writableDirectory;
    std::string languageCode = "en";
    std::shared_ptr<engine::HttpClient> http;    ///< Null for no network.
    std::shared_ptr<engine::Renderer> renderer;  ///< Null for no display.
    std::shared_ptr<engine::ManualClock> clock;  ///< Null for a new one.
};

/// A director with the real resources, a manual clock, a seeded random source, no sound and an empty
/// running scene. Time passes only through `step` and `run`.
class TestEngine {
public:
    explicit TestEngine(const TestEngineOptions& options = {});

    void step(float seconds = kFrame);
    /// Whole frames.
    void run(float seconds);
    /// False when the condition still does not hold after `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, float limit = 30);

    /// Down and up, a frame apart.
    void tap(engine::Vec2 location);
    /// Down on the first point, a frame and a move to each of the others, up on the last.
    void drag(const std::vector<engine::Vec2>& path);
    void press(engine::Key key);

    engine::Scene& scene() const { return *director.getRunningScene(); }

private:
    TempDirectory temporary_;

public:
    const std::shared_ptr<engine::ManualClock> clock;
    const std::shared_ptr<RecordingAudioPlayer> audio;
    const std::shared_ptr<engine::JavaMethodTable> java;
    engine::Director director;
};

}  // namespace marevane::test
