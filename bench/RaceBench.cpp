#include <algorithm>
#include <array>
#include <ctime>
#include <limits>
#include <numeric>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/physics/PhysicsWorld.h"
#include "server/HouseRovers.h"
#include "support/RaceRig.h"
#include "support/SceneSearch.h"

namespace marevane::test {
namespace {

/// As many users as the backend lists with their rovers.
constexpr int kFullBotPool = 20;
constexpr int kSecondsPerMinute = 60;
constexpr int kLastMinute = 30;
constexpr int kRaces = 5;

/// One minute of a race that is run several times, exactly alike.
class Minute {
public:
    Minute() { cpuSeconds_.fill(std::numeric_limits<double>::infinity()); }

    /// Keeps each second's cheapest run: whatever else the machine does only adds to it.
    void run(RaceRig& rig) {
        std::size_t heapBytes = 0;
        for (double& cheapest : cpuSeconds_) {
            const std::clock_t start = std::clock();
            rig.run(1);
            cheapest = std::min(cheapest, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);

            rig.audio->effects = decltype(rig.audio->effects)();  // The rig's log is not the race's memory.
            peakNodes_ = std::max(peakNodes_, countNodes(rig.scene()));
            peakBodies_ = std::max(peakBodies_, rig.scene().getPhysicsWorld().getBodyCount());
            heapBytes = std::max(heapBytes, mallinfo2().uordblks);
        }
        peakHeapBytes_ = heapBytes;
    }

    double cpuSeconds() const { return std::accumulate(cpuSeconds_.begin(), cpuSeconds_.end(), 0.0); }

    void report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_frame_us"] = 1e6 * cpuSeconds() * kFrame / kSecondsPerMinute;
        state.counters[name + "_x_real_time"] = kSecondsPerMinute / cpuSeconds();
        state.counters[name + "_nodes"] = peakNodes_;
        state.counters[name + "_bodies"] = peakBodies_;
        state.counters[name + "_heap_bytes"] = peakHeapBytes_;
    }

private:
    std::array<double, kSecondsPerMinute> cpuSeconds_{};
    int peakNodes_ = 0;
    std::size_t peakBodies_ = 0;
    std::size_t peakHeapBytes_ = 0;
};

/// So that minutes compare, the track repeats one segment and the bots are the user's twins, one of which
/// drives ahead throughout.
void launchSteadyRace(RaceRig& rig) {
    rig.cacheBots({goodRover().toJson()}, kFullBotPool);
    rig.repeatSegment(Difficulty::Easy, 19);
    rig.stats.setGlobalField("check1", 100000);  // Later zones have fewer diamonds.
    rig.launch(goodRover());
    rig.race.addBot();
    // Rovers that overlap cost a third more, since each pair of their triangles is found and turned down.
    rig.race.bot->shift({600, 0});
    rig.run(5);
}

/// The first and the thirtieth minute of an undrawn race, in CPU time.
void RaceMinutes(benchmark::State& state) {
    Minute first;
    Minute last;
    for ([[maybe_unused]] auto _ : state) {
        RaceRig rig;
        launchSteadyRace(rig);
        first.run(rig);
        rig.run((kLastMinute - 2) * kSecondsPerMinute);
        last.run(rig);
        if (!rig.race.isRacing() || !rig.race.bot) return state.SkipWithError("a rover has dropped out");
    }
    first.report(state, "first");
    last.report(state, "last");
    state.counters["ratio"] = last.cpuSeconds() / first.cpuSeconds();
}
BENCHMARK(RaceMinutes)->Iterations(kRaces)->Unit(benchmark::kSecond);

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
