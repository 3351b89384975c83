/*
 * Starts a bare GL window and the game by turns as child processes, and compares how long each
 * takes to its first frame and how much memory it uses at its peak. `Starts::add` runs one program
 * until it reports that frame, notes the time, lets it settle and reads its memory. All starts
 * share one home directory, so later ones find what the first left there.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "Median.h"
#include "desktop/FrameLoop.h"
#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace marevane::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStarts = 7;
/// Long enough for the menu to slide in and for the sounds to be decoded.
constexpr std::chrono::seconds kSettle{3};

double peakMegabytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // Skips word by word to the peak resident size, which Linux gives in kB: 20480 makes 20. If
    // the entry cannot be read, the result is 0, which leaves the maximum in `add` as it was.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The starts of one program.
struct Starts {
    void add(const std::string& program, const std::vector<std::string>& arguments, const std::string& home,
             Clock::duration settle) {
        const auto start = Clock::now();
        ChildProcess child(
            program, arguments,
            {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "MAREVANE_VERBOSE=1", "HOME=" + home});
        if (!child.waitFor(desktop::kFirstFrameMessage))
            throw std::runtime_error(program + " showed no frame");
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(settle);
        // Must be read before `child` goes out of scope, as the entry in /proc goes with the
        // process.
        megabytes = std::max(megabytes, peakMegabytes(child.pid()));
    }

    std::vector<double> milliseconds;
    double megabytes = 0;
};

/// The real program against a bare GL window, started in turns. The first start of each finds no saved game
/// and no cached shaders.
void startUp(benchmark::State& state) {
    const TempDirectory home;
    Starts bare;
    Starts game;
    for ([[maybe_unused]] auto _ : state) {
        // Asked before either program is added, since the list is no longer empty afterwards.
        const bool first = game.milliseconds.empty();
        const Clock::duration settle = first ? kSettle : Clock::duration{};
        bare.add(BARE_PROGRAM, {}, home.path(), settle);
        game.add(GAME_PROGRAM, {"--data-dir", home.path() + "game"}, home.path(), settle);
        // Only the game's start counts as the iteration's time, without the bare start and the
        // settling.
        state.SetIterationTime(game.milliseconds.back() / 1000);
    }

    state.counters["bare_ms"] = median(bare.milliseconds);
    state.counters["game_ms"] = median(game.milliseconds);
    state.counters["ratio"] = median(game.milliseconds) / median(bare.milliseconds);
    state.counters["first_ratio"] = game.milliseconds.front() / bare.milliseconds.front();
    state.counters["bare_MB"] = bare.megabytes;
    state.counters["extra_MB"] = game.megabytes - bare.megabytes;
}

BENCHMARK(startUp)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marevane::test
