#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/World.h"
#include "support/CountingNew.h"

using counting::allocations;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Ticker : cp::Component {
  long ticks = 0;
  void OnFrame() override { ++ticks; }
};

// Starts one short routine every frame, like the game-over routine at the end of a run.
struct RoutineStarter : cp::Component {
  void OnFrame() override { StartRoutine(Wait()); }
  cp::Routine Wait() { co_await cp::WaitGameSeconds(1.5f); }
};

void FrameCallbacks(benchmark::State& state) {
  cp::World world;
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) world.NewObject("Ticker").Add<Ticker>();
  world.Frame(kFrame);
  for (auto _ : state) world.Frame(kFrame);
  state.counters["ns_per_callback"] = benchmark::Counter(
      double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameCallbacks)->Arg(10000);

void StartAndResumeRoutine(benchmark::State& state) {
  cp::World world;
  auto& owner = world.NewObject("Owner").Add<RoutineStarter>();
  world.Frame(kFrame);
  for (auto _ : state) {
    owner.StartRoutine([]() -> cp::Routine { co_await cp::NextFrame(); }());
    world.Frame(kFrame);
  }
}
BENCHMARK(StartAndResumeRoutine);

void SteadyFrameAllocations(benchmark::State& state) {
  cp::World world;
  for (int i = 0; i < 1000; ++i) world.NewObject("Starter").Add<RoutineStarter>();
  // Warm up past the first routines' end so the pools and lists have reached their steady size.
  for (int i = 0; i < 200; ++i) world.Frame(kFrame);
  const long before = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    world.Frame(kFrame);
    ++frames;
  }
  state.counters["allocations_per_frame"] = double(allocations.load() - before) / double(frames);
  state.counters["live_routines"] = world.RoutineCount();
}
BENCHMARK(SteadyFrameAllocations)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
