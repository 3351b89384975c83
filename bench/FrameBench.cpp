/*
 * Times the real game frame by frame, in a race and in the menu, against a bare GL scene drawn in
 * the same run. `TimedGame::playFrame` steps and draws the game inside `Costs::add`, which reads
 * three clocks around it, and follows every eighth game frame with a bare one. Both benchmarks let
 * the game settle, call `forgetFrames`, play the part that counts and then `report` the medians.
 * At least eight frames must lie between those two calls, or there is no bare frame to take a
 * median of.
 */
#include <ctime>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "Median.h"
#include "bare/BareScene.h"
#include "support/GameDriver.h"
#include "support/Pilot.h"
#include "support/RoverDesigns.h"
#include "support/gl/OffscreenRenderer.h"
#include "support/server/LocalBackend.h"

namespace marevane::test {
namespace {

constexpr engine::Size kWindow{1280, 720};
/// A bare frame is drawn after so many of the game's, so that both meet the same machine.
constexpr int kFramesPerBareFrame = 8;
constexpr int kMaxRaceFrames = 60 * 120;

double milliseconds(clockid_t clock) {
    // Seconds and nanoseconds become one number: 2 s and 500,000 ns give 2000.5.
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Milliseconds, frame by frame.
struct Costs {
    template <class Frame>
    void add(Frame frame) {
        // The clocks stop in the reverse order of their start, so the thread's span lies within
        // the process's, and that within the wall's.
        const double wallStart = milliseconds(CLOCK_MONOTONIC);
        const double cpuStart = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        frame();
        // GL may put off its work. Waiting here charges a frame's drawing to that frame and not to
        // a later one.
        glFinish();
        engineThread.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStart);
        cpu.push_back(milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        wall.push_back(milliseconds(CLOCK_MONOTONIC) - wallStart);
    }

    std::vector<double> wall;
    std::vector<double> cpu;  ///< Of all threads, the driver's among them.
    std::vector<double> engineThread;
};

/// The real game on real GL, with its frames timed against bare ones.
class TimedGame {
public:
    TimedGame() : game(options()) {}

    void playFrame() {
        frames_.add([this] {
            game.step();
            game.director.draw();
        });
        if (frames_.cpu.size() % kFramesPerBareFrame == 0) bareFrames_.add([this] { bare_.draw(kWindow); });
    }

    void play(float seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) playFrame();
    }

    // This also restarts the count to the next bare frame, which is the size of a list.
    void forgetFrames() { frames_ = bareFrames_ = {}; }

    void report(benchmark::State& state) const {
        const double worst = std::ranges::max(frames_.engineThread);
        // Google Benchmark expects seconds. As the time is set by hand, it shows the median frame
        // and not the whole run.
        state.SetIterationTime(median(frames_.wall) / 1000);
        state.counters["cpu_ms"] = median(frames_.cpu);
        state.counters["bare_cpu_ms"] = median(bareFrames_.cpu);
        state.counters["cpu_ratio"] = median(frames_.cpu) / median(bareFrames_.cpu);
        state.counters["engine_ms"] = median(frames_.engineThread);
        state.counters["worst_engine_ms"] = worst;
        state.counters["worst_to_cpu"] = worst / median(frames_.cpu);
        state.counters["worst_to_wall"] = worst / median(frames_.wall);
    }

    // Declared before `bare_`, whose constructor already makes GL calls and so needs the context
    // of the game's renderer.
    GameDriver game;

private:
    static GameOptions options() {
        GameOptions options;
        options.renderer =
            std::make_shared<OffscreenRenderer>(kWindow, OffscreenRenderer::LatePictures::Skip);
        options.http = std::make_shared<LocalBackend>();
        options.beforeLaunch = [](TestEngine&) {
            LocalBackend::configureGame();
            makeVeteran(0);
            GameDriver::save().addRover(goodRover());
        };
        return options;
    }

    BareScene bare_;
    Costs frames_;
    Costs bareFrames_;
};

/// A whole race with bots, boosts, new terrain, saves and a change of zone, up to the continue offer, which
/// captures the screen.
void raceFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        TimedGame timed;
        timed.play(1);
        if (!timed.game.enterGarage() || !timed.game.tapButton("button_single.png")) {
            return state.SkipWithError("the race did not start");
        }
        while (GameDriver::flow().isBusy()) timed.playFrame();
        // Start-up, the garage and the way into the race stay out of the result.
        timed.forgetFrames();

        GameManager& race = GameDriver::race();
        Pilot pilot(race);
        int frames = 0;
        for (; race.isRacing() && frames < kMaxRaceFrames; ++frames) {
            pilot(kFrame);
            timed.playFrame();
        }
        state.counters["zone"] = race.getCheck();
        state.counters["frames"] = frames;
        // A race that reached the cap of 7200 frames is completed by hand, so that the last second
        // does not show plain driving.
        if (race.isRacing()) race.completed(false, true);
        timed.play(1);
        timed.report(state);
    }
}

void menuFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        TimedGame timed;
        timed.play(2);
        timed.forgetFrames();
        timed.play(10);
        timed.report(state);
    }
}

BENCHMARK(raceFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(menuFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marevane::test
