/*
 * Runs a director frame by frame with time under the test's control. Every passing of time goes
 * through step, which moves the clock and the director by the same amount. Touches and keys go
 * straight to the director's input dispatcher, and the audio player logs each effect before the
 * silent one handles it.
 */
#include "support/TestEngine.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"

namespace marevane::test {

using namespace engine;

namespace {

constexpr Size kDesignSize{1280, 720};

// Rounds to the nearest whole frame: 0.6 seconds are 36 frames, 0.02 seconds are one, and less
// than half a frame is none.
long framesIn(float seconds) {
    return std::lround(seconds / kFrame);
}

}  // namespace

SoundId RecordingAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                         float gain) {
    effects.push_back({file, loop, pitch, gain});
    return SilentAudioPlayer::playEffect(file, loop, pitch, pan, gain);
}

int RecordingAudioPlayer::timesPlayed(const std::string& file) const {
    return static_cast<int>(std::ranges::count(effects, file, &Effect::file));
}

// The members are built in the order of their declaration: the temporary directory, clock, audio
// and Java table come before the director that is given them, and go after it.
TestEngine::TestEngine(const TestEngineOptions& options)
    : clock(options.clock ? options.clock : std::make_shared<ManualClock>()),
      audio(std::make_shared<RecordingAudioPlayer>()),
      java(std::make_shared<JavaMethodTable>()),
      director({
          .clock = clock,
          .random = std::make_shared<SeededRandom>(options.seed),
          .renderer = options.renderer,
          .audio = audio,
          .http = options.http,
          .java = java,
          .resourceDirectory = FileUtils::resourcesBesideExecutable(),
          .writableDirectory =
              options.writableDirectory.empty() ? temporary_.path() : options.writableDirectory,
          .languageCode = options.languageCode,
      }) {
    director.setView({"test", options.frameSize});
    director.setDesignResolution(kDesignSize);
    director.runWithScene(Scene::create());
}

void TestEngine::step(float seconds) {
    // The clock moves first, so that code run by the update already reads the new time.
    clock->advance(seconds);
    director.update(seconds);
}

void TestEngine::run(float seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames) step();
}

bool TestEngine::runUntil(const std::function<bool()>& condition, float limit) {
    for (long frames = framesIn(limit); frames > 0; --frames) {
        // Asked before each step, so a condition that already holds costs no time. The check after
        // the loop covers the last step: a limit of 30 seconds gives up to 1800 steps and 1801
        // checks.
        if (condition()) return true;
        step();
    }
    return condition();
}

void TestEngine::tap(Vec2 location) {
    drag({location});
}

void TestEngine::drag(const std::vector<Vec2>& path) {
    InputDispatcher& input = director.input();
    // The path needs at least one point. Three points take three steps, and none follows the
    // release, so the caller must run on to see what comes of it.
    input.touchBegan(path.front());
    step();
    for (auto point = path.begin() + 1; point != path.end(); ++point) {
        input.touchMoved(*point);
        step();
    }
    input.touchEnded(path.back());
}

void TestEngine::press(Key key) {
    director.input().keyPressed(key);
    director.input().keyReleased(key);
}

}  // namespace marevane::test
