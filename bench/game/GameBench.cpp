// Game-level budgets: a stress frame of the run, heap allocations per steady frame, and how much faster than
// real time a headless autoplay session runs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "game/GameHarness.h"
#include "game/course/LevelGenerator.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "runner/AutoplayRun.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace catpack {
namespace {

constexpr int kCats = 30;
constexpr int kParts = 8;
constexpr int kWaitingRoutines = 90;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Stands for a game-over routine still waiting out its delay.
cp::Routine WaitLong() {
  co_await cp::WaitGameSeconds(1e6f);
}

// A run scene with the stress load: a flat course of start parts so no cat is lost, a pack of 30, at least
// eight level parts alive, and 90 routines waiting.
class StressRun {
 public:
  StressRun() {
    harness.platform.settings.Seed("IgnoreTutorialLevel", 1);
    const cp::Template& flat = harness.content.GetTemplate("LevelPart_Start");
    harness.world.SetSceneBuilder(
        [scenes = harness.content.Scenes({"home", "run"}), &flat](cp::World& world, int i) {
          auto roots = scenes(world, i);
          for (cp::Object* root : roots)
            if (auto* generator = root->GetInChildren<LevelGenerator>())
              generator->templateLevelTesting = &flat;
          return roots;
        });
    harness.world.Adopt(harness.content.BuildScene(harness.world, "home"));
    harness.world.LoadScene(1);
    harness.Frames(2);
    auto* pack = harness.Get<PlayerManager>("PlayerManager");
    for (int i = 1; i < kCats; ++i) pack->GetObject().StartRoutine(pack->SpawnOneCat());
    for (int i = 0; i < kWaitingRoutines; ++i) pack->GetObject().StartRoutine(WaitLong());
    harness.Seconds(3);  // the spawns arrive and the formation settles
    for (int i = 0; i < kParts; ++i) harness.world.Instantiate(flat, {60.0f + 45.0f * float(i), 0, 0});
  }

  std::size_t Cats() { return harness.Get<PlayerManager>("PlayerManager")->cloneList.size(); }

  GameHarness harness;
};

void BM_StressFrame(benchmark::State& state) {
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  StressRun run;
  state.counters["cats_at_start"] = double(run.Cats());
  long frames = 0;
  const long before = allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    run.harness.Frames(1);
    ++frames;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  state.counters["cats_at_end"] = double(run.Cats());
  state.counters["allocs_per_frame"] = double(allocations.load() - before) / double(frames);
  state.counters["budget_%"] = ms / double(frames) / kFrameBudgetMs * 100;
  cp::Log::RemoveSink(quiet);
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Steady frames only: between two level part placements nothing new is built.
void BM_SteadyFrameAllocations(benchmark::State& state) {
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  StressRun run;
  auto* generator = run.harness.world.FindComponent<LevelGenerator>();
  long frames = 0, counted = 0, allocated = 0;
  for (auto _ : state) {
    const int placed = generator->LevelPartsSpawned();
    const long before = allocations.load();
    run.harness.Frames(1);
    if (generator->LevelPartsSpawned() == placed) {
      allocated += allocations.load() - before;
      ++counted;
    }
    ++frames;
  }
  state.counters["allocs_per_steady_frame"] = counted ? double(allocated) / double(counted) : 0;
  state.counters["steady_frames"] = double(counted);
  cp::Log::RemoveSink(quiet);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Five minutes of real time of autoplay (runs, game overs, play again), simulated headless.
void BM_HeadlessAutoplayFiveMinutes(benchmark::State& state) {
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    AutoplayRun::Options options;
    options.maxSeconds = 300;
    options.untilTimeUp = true;
    const auto start = std::chrono::steady_clock::now();
    const auto result = AutoplayRun(options).Play();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += result.seconds;
    state.counters["games"] = result.games;
  }
  state.counters["x_real_time"] = simulated / wall;
  cp::Log::RemoveSink(quiet);
}
BENCHMARK(BM_HeadlessAutoplayFiveMinutes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace catpack

BENCHMARK_MAIN();
