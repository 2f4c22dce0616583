#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/core/World.h"
#include "support/CountingNew.h"
#include "support/Goal.h"
#include "support/SideBySide.h"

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

using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::duration d) {
  return double(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

void FrameCallbacks(benchmark::State& state) {
  cp::World world;
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) world.NewObject("Ticker").Add<Ticker>();
  world.Frame(kFrame);
  const auto start = Clock::now();
  for (auto _ : state) world.Frame(kFrame);
  const double ns = Nanoseconds(Clock::now() - start) / double(state.iterations()) / double(count);
  state.counters["ns_per_callback"] = ns;
  goal::Set("frame-callback", ns, 5, "ns");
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

cp::Routine WaitLong() {
  co_await cp::WaitGameSeconds(1e6f);
}

// A frame like the stress frame's routines: a hundred frame callbacks, one routine started each frame that
// waits 1.5 s, and `waiting` more routines waiting far beyond the end of the run.
struct WaitingWorld {
  cp::World world;
  explicit WaitingWorld(int waiting) {
    for (int i = 0; i < 100; ++i) world.NewObject("Ticker").Add<Ticker>();
    auto& starter = world.NewObject("Starter").Add<RoutineStarter>();
    for (int i = 0; i < waiting; ++i) starter.GetObject().StartRoutine(WaitLong());
    for (int i = 0; i < 120; ++i) world.Frame(kFrame);
  }
};

// A thousand times as many waiting routines should cost no more a frame; both worlds are timed side by side.
void WaitingRoutinesScale(benchmark::State& state) {
  const int few = int(state.range(0)), many = int(state.range(1));
  auto small = std::make_unique<WaitingWorld>(few);
  auto large = std::make_unique<WaitingWorld>(many);
  bench::SideBySide timing;
  for (auto _ : state) timing.Turn([&] { small->world.Frame(kFrame); }, [&] { large->world.Frame(kFrame); });
  const double smallNs = timing.FirstNs(), largeNs = timing.SecondNs();
  state.counters["few_us_per_frame"] = smallNs / 1e3;
  state.counters["many_us_per_frame"] = largeNs / 1e3;
  state.counters["many_routines"] = large->world.RoutineCount();
  goal::Set("waiting-routines-scale", largeNs / smallNs, 2, "x");
}
BENCHMARK(WaitingRoutinesScale)->Args({90, 90000})->Unit(benchmark::kMillisecond);

}  // namespace

CATPACK_BENCH_MAIN()
