// Drawing one frame of a scene (a run, a dimmed panel) at 1920x1080 with SDL's software renderer under a
// driver that needs no display (dummy unless SDL_VIDEODRIVER says otherwise), so the figure is the same on
// any machine with the same CPU: the time column is milliseconds a frame, the fps counter frames a second
// (budget: 60).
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
      : window(cp::WindowOptions{.width = cp::Window::kReferenceWidth,
                                 .height = cp::Window::kReferenceHeight,
                                 .hidden = true,
                                 .software = true}),
        session(CATPACK_SOURCE_DIR "/tests/app/scenarios/screens.json", "", mixer),
        view(window.Renderer()),
        overlay(session.Ads(), session.AdSeconds()) {
    for (double clock = 0; clock < at;) clock += session.Step(0);
  }

  void Frame() {
    window.BeginFrame(cp::Palette::SkyTop);
    view.Draw(session.World(), session.Animation(), overlay, 1.0 / 60);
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
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("CATPACK_ASSETS", CATPACK_SOURCE_DIR "/assets", 0);
  auto scene = std::make_unique<Scene>(at);
  scene->Frame();  // the first frame paints the backdrop's textures
  for (auto _ : state) scene->Frame();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawRunFrameSoftware(benchmark::State& state) {
  DrawFrames(state, kRunAt);
}
BENCHMARK(BM_DrawRunFrameSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawPanelFrameSoftware(benchmark::State& state) {
  DrawFrames(state, kPanelAt);
}
BENCHMARK(BM_DrawPanelFrameSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace catpack

BENCHMARK_MAIN();
