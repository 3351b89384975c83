/*
 * Times the lookup of one tuning field, and the part of a save that holds up the calling thread.
 */
#include <benchmark/benchmark.h>

#include "framework/data/GameSaveData.h"
#include "framework/data/StatsManager.h"
#include "support/FakeDevice.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

void readTuningField(benchmark::State& state) {
    const TestEngine game;
    const StatsManager& stats = StatsManager::getInstance();
    // Without this the compiler might drop a lookup whose result nobody uses.
    for (auto _ : state) benchmark::DoNotOptimize(stats.getLocalField<float>(7, "friction"));
}
BENCHMARK(readTuningField);

/// What the periodic save takes out of a frame, with a full garage.
void startSave(benchmark::State& state) {
    const TestEngine game;
    FakeDevice::install(*game.java);
    GameSaveData& data = GameSaveData::getInstance();
    const std::vector<engine::Vec2> outline(40, {640, 360});
    // Two outlines of 40 points for each of five rovers: 400 points to save.
    for (int i = 0; i < 5; ++i) data.addRover({.body = outline, .draw = outline});

    for (auto _ : state) {
        data.save(false);
        // The writer's own work is not timed, but each save must be over before the next begins.
        state.PauseTiming();
        data.waitForWriter();
        state.ResumeTiming();
    }
}
BENCHMARK(startSave)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marevane::test
