#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/physics/PhysicsWorld.h"
#include "server/HouseRovers.h"
#include "support/RaceRig.h"

namespace marevane::test {
namespace {

/// As many users as the backend lists with their rovers.
constexpr int kFullBotPool = 20;
constexpr int kFramesPerMinute = 3600;

/// The frames of one minute of an undrawn race. So that minutes compare, the track repeats one segment and
/// the bots are the user's twins, one of which drives alongside throughout.
void RaceFrameInMinute(benchmark::State& state) {
    RaceRig rig;
    rig.cacheBots({goodRover().toJson()}, kFullBotPool);
    rig.repeatSegment(Difficulty::Easy, 19);
    rig.stats.setGlobalField("check1", 100000);  // Later zones have fewer diamonds.
    rig.launch(goodRover());
    rig.run(10);  // The first bot is out.
    rig.run(60.0f * (state.range(0) - 1));
    rig.audio->effects.clear();
    rig.audio->effects.shrink_to_fit();

    for ([[maybe_unused]] auto _ : state) rig.step();

    if (!rig.race.isRacing()) state.SkipWithError("the race has ended");
    state.counters["x_real_time"] = {state.iterations() * kFrame, benchmark::Counter::kIsRate};
    state.counters["nodes"] = countNodes(rig.scene());
    state.counters["bodies"] = rig.scene().getPhysicsWorld().getBodyCount();
    state.counters["heap_bytes"] = mallinfo2().uordblks;
}
BENCHMARK(RaceFrameInMinute)->Arg(1)->Arg(30)->Iterations(kFramesPerMinute)->Unit(benchmark::kMicrosecond);

/// The frame in which a race begins: its rover, and a full pool of bots.
void RaceLaunch(benchmark::State& state) {
    RaceRig rig;
    rig.cacheBots(server::houseRovers(), kFullBotPool);
    for ([[maybe_unused]] auto _ : state) {
        rig.launch();
        rig.step();
    }
}
BENCHMARK(RaceLaunch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marevane::test
