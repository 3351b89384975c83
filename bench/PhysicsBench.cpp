#include <benchmark/benchmark.h>

#include "engine/physics/PhysicsWorld.h"
#include "support/MotorCar.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

/// A minute of driving: the same steps in both variants, and the car stays on its ground.
constexpr int kSteps = 3600;

void physicsStep(benchmark::State& state, engine::Vec2 cameraStep) {
    const TestEngine engine;
    const MotorCar car;
    auto& world = engine::PhysicsWorld::current();
    for ([[maybe_unused]] auto _ : state) {
        car.parent->translate(cameraStep);
        world.step(kFrame);
    }
}

BENCHMARK_CAPTURE(physicsStep, stillParent, engine::Vec2{})
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(physicsStep, movingParent, engine::Vec2{-2.5f, 0.5f})
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marevane::test
