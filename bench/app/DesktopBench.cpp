// One frame of a scene (a run, a dimmed panel) as `catpack play` makes it: the game steps a frame, the
// frame is drawn and presented on a real window of the default size, with the renderer the play command
// would choose on this machine (SDL's software renderer where OpenGL would be a software rasterizer).
// Run it under a display (scripts/bench uses Xvfb); without one SDL's dummy driver stands in. The time
// column is milliseconds a frame, the fps counter frames a second (budget: 60).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/AdOverlay.h"
#include "app/GameView.h"
#include "app/Mixer.h"
#include "app/Palette.h"
#include "app/ScenarioSession.h"
#include "app/Window.h"

namespace catpack {
namespace {

// Seconds into the scenario: the pack running, the course scrolling; the settings panel over a paused run.
constexpr double kRunAt = 3.5;
constexpr double kPanelAt = 4.5;

class Scene {
 public:
  explicit Scene(double at)
      : window(cp::WindowOptions{}),
        session(CATPACK_SOURCE_DIR "/tests/app/scenarios/screens.json", "", mixer),
        view(window.Renderer()),
        overlay(session.Ads(), session.AdSeconds()) {
    for (double clock = 0; clock < at;) clock += session.Step(0);
  }

  void Frame() {
    const double covered = session.Step(1.0 / 60);
    overlay.Update(covered);
    window.BeginFrame(cp::Palette::SkyTop, cp::Window::FrameOn::Window);
    view.Draw(session.World(), session.Animation(), overlay, covered, window.FrameFit());
    window.Present();
  }

 private:
  cp::Window window;
  cp::Mixer mixer;  // no device: the scenario's sounds go nowhere
  ScenarioSession session;
  GameView view;
  cp::AdOverlay overlay;
};

void DrawFrames(benchmark::State& state, double at) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("CATPACK_ASSETS", CATPACK_SOURCE_DIR "/assets", 0);
  auto scene = std::make_unique<Scene>(at);
  scene->Frame();  // the first frame paints the backdrop's textures
  for (auto _ : state) scene->Frame();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RunFrame(benchmark::State& state) {
  DrawFrames(state, kRunAt);
}
// Fifty frames stay within the scene: the run until the pause at 4.5 s, the panel until the revive.
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void BM_PanelFrame(benchmark::State& state) {
  DrawFrames(state, kPanelAt);
}
BENCHMARK(BM_PanelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace
}  // namespace catpack

BENCHMARK_MAIN();
