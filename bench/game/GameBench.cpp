// Game-level budgets: a stress frame of the run, heap allocations per steady frame, and how much faster than
// real time a headless autoplay session runs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

#include "game/GameScenes.h"
#include "game/course/Ground.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "runner/AutoplayRun.h"
#include "runner/GameHarness.h"
#include "support/CountingNew.h"
#include "support/Goal.h"
#include "support/SteadyFrames.h"

using counting::allocations;

namespace catpack {
namespace {

constexpr int kCats = 30;
constexpr int kParts = 8;
constexpr int kWaitingRoutines = 90;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Waits as the game-over panel routine does, half a second and then a second, without its effects (they
// would end the run). The game starts one every frame while a run is over, so 90 are waiting at a time.
cp::Routine WaitLikeGameOver() {
  co_await cp::WaitGameSeconds(0.5f);
  co_await cp::WaitGameSeconds(1);
}

// A run scene with the stress load: a flat course of start parts so no cat is lost, a pack of 30, at least
// eight level parts alive, and 90 game-over routines waiting, one starting and one ending each frame.
class StressRun {
 public:
  StressRun() {
    harness.platform.settings.Seed("IgnoreTutorialLevel", 1);
    harness.world.SetSceneBuilder(GameScenes(harness.content, &flat));
    harness.RequestRunFromHome();
    harness.Frames(2);
    AddPack();
    // Two seconds: the cats have appeared, the formation has settled and 90 routines are waiting.
    for (int i = 0; i < 2 * kWaitingRoutines; ++i) Frame();
  }

  // One frame of the run; then this frame's game-over routine starts, and a part that scrolled away is
  // replaced at the far end.
  void Frame() {
    harness.Frames(1);
    Pack().GetObject().StartRoutine(WaitLikeGameOver());
    KeepParts();
  }

  PlayerManager& Pack() { return *harness.Get<PlayerManager>("PlayerManager"); }
  std::size_t Cats() { return Pack().cloneList.size(); }
  int Routines() const { return harness.world.RoutineCount(); }
  // Level parts are the course's root objects that scroll as ground.
  int LiveParts() const {
    int parts = 0;
    for (const auto& object : harness.world.Objects())
      if (!object->Parent() && !object->Destroying() && object->Get<Ground>()) ++parts;
    return parts;
  }

  GameHarness harness;

 private:
  // The game's spawns set each new cat a place behind the last one, so past the 18th they would start left
  // of the line where cats are lost. The stress pack stands closer: 29 followers between the lead and -20.
  void AddPack() {
    PlayerManager& pack = Pack();
    const cp::Vec3 lead = pack.cloneList.front()->Position();
    const float spacing = (lead.x + 20) / float(kCats - 1);
    for (int k = 1; k < kCats; ++k) {
      const cp::Template& cat = *pack.catTemplates[std::size_t(k) % pack.catTemplates.size()];
      cp::Object& added = harness.world.Instantiate(cat, {lead.x - spacing * float(k), lead.y, 0});
      pack.cloneList.push_back(&added);
    }
    pack.DeriveChain();
  }

  // Eight parts of our own stay alive on top of those the generator places as the course needs them.
  void KeepParts() {
    if (parts.empty()) parts.resize(kParts);
    for (cp::Ref<cp::Object>& part : parts) {
      if (part) continue;
      const float x = newest ? newest->Position().x + kPartSpacing : kFirstPartX;
      part = harness.world.Instantiate(flat, {x, 0, 0}).Handle();
      newest = part;
    }
  }

  static constexpr float kFirstPartX = 60;
  static constexpr float kPartSpacing = 45;
  const cp::Template& flat = harness.content.GetTemplate("LevelPart_Start");
  std::vector<cp::Ref<cp::Object>> parts;
  cp::Ref<cp::Object> newest;
};

// The load the stress scene is meant to carry, as counters.
void CountLoad(benchmark::State& state, StressRun& run, const char* when) {
  state.counters[std::string("cats_") + when] = double(run.Cats());
  state.counters[std::string("parts_") + when] = run.LiveParts();
  state.counters[std::string("routines_") + when] = run.Routines();
}

void BM_StressFrame(benchmark::State& state) {
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  StressRun run;
  CountLoad(state, run, "at_start");
  long frames = 0;
  const long before = allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    run.Frame();
    ++frames;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  CountLoad(state, run, "at_end");
  state.counters["allocs_per_frame"] = double(allocations.load() - before) / double(frames);
  state.counters["budget_%"] = ms / double(frames) / kFrameBudgetMs * 100;
  goal::Set("stress-frame", ms / double(frames) / kFrameBudgetMs * 100, 1, "% of a 60 Hz frame");
  cp::Log::RemoveSink(quiet);
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Steady frames only: those in which no object is built or destroyed (a level part placed, a decoration
// spawned, a piece scrolled away).
void BM_SteadyFrameAllocations(benchmark::State& state) {
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  StressRun run;
  counting::SteadyFrames steady(allocations);
  for (auto _ : state) {
    steady.Before(run.harness.world);
    run.Frame();
    steady.After(run.harness.world);
  }
  state.counters["allocs_per_steady_frame"] = steady.PerFrame();
  state.counters["steady_frames"] = double(steady.frames);
  cp::Log::RemoveSink(quiet);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Five minutes of real time of autoplay (runs, game overs, play again), simulated headless. The perfect bot
// plans each jump by simulating the pack ahead, which costs more than the game itself; the random tapper
// shows what the game's own frames cost.
void BM_HeadlessAutoplayFiveMinutes(benchmark::State& state) {
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  double simulated = 0, wall = 0, cpu = 0;
  for (auto _ : state) {
    AutoplayRun::Options options;
    options.maxSeconds = 300;
    options.untilTimeUp = true;
    options.taps = state.range(0) ? AutoplayBot::Taps::Perfect : AutoplayBot::Taps::Random;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startCpu = std::clock();
    const auto result = AutoplayRun(options).Play();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += double(std::clock() - startCpu) / CLOCKS_PER_SEC;
    simulated += result.seconds;
    state.counters["games"] = result.games;
  }
  state.counters["x_real_time"] = simulated / wall;
  // The same per second of this process's own processor time: what the run costs, however loaded the
  // machine (on an idle one the two agree).
  state.counters["x_real_time_cpu"] = simulated / cpu;
  if (state.range(0))
    goal::Set("autoplay-perfect-speed", simulated / cpu, 1000, "x real time (processor time)",
              goal::Better::Higher);
  cp::Log::RemoveSink(quiet);
}
BENCHMARK(BM_HeadlessAutoplayFiveMinutes)
    ->ArgName("perfect_bot")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Real play: ten minutes of the planning bot (taps, holds, coins, fish, containers, losses, the panels and
// play again), counting what the steady frames take from the heap after a minute of warm-up.
void BM_RealPlaySteadyAllocations(benchmark::State& state) {
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  counting::SteadyFrames steady(allocations, 60 * 60);
  for (auto _ : state) {
    AutoplayRun::Options options;
    options.seed = 3;
    options.maxSeconds = 600;
    options.untilTimeUp = true;
    options.beforeFrame = [&](const cp::World& world) { steady.Before(world); };
    options.afterFrame = [&](const cp::World& world) { steady.After(world); };
    AutoplayRun(options).Play();
  }
  state.counters["allocs_per_steady_frame"] = steady.PerFrame();
  state.counters["allocating_steady_frames"] = double(steady.allocating);
  state.counters["steady_frames"] = double(steady.frames);
  goal::Set("steady-allocations-real-play", steady.PerFrame(), 0, "allocations a steady frame");
  cp::Log::RemoveSink(quiet);
}
BENCHMARK(BM_RealPlaySteadyAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace catpack

CATPACK_BENCH_MAIN()
