// Drawing one frame of a run scene at 1920x1080 with SDL's software renderer under a driver that needs no
// display (dummy unless SDL_VIDEODRIVER says otherwise), so the figure is the same on any machine with
// the same CPU: the time column is milliseconds a frame, the fps counter frames a second (budget: 60).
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

constexpr double kRunAt = 3.5;  // seconds into the scenario: the pack is running, the course scrolling

class RunScene {
 public:
  RunScene()
      : window(cp::WindowOptions{.width = cp::Window::kReferenceWidth,
                                 .height = cp::Window::kReferenceHeight,
                                 .hidden = true,
                                 .software = true}),
        session(CATPACK_SOURCE_DIR "/tests/app/scenarios/screens.json", mixer),
        view(window.Renderer()),
        overlay(session.Ads(), session.AdSeconds()) {
    for (double clock = 0; clock < kRunAt;) clock += session.Step(0);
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

void BM_DrawRunFrameSoftware(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("CATPACK_ASSETS", CATPACK_SOURCE_DIR "/assets", 0);
  auto scene = std::make_unique<RunScene>();
  scene->Frame();  // the first frame paints the backdrop's textures
  for (auto _ : state) scene->Frame();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawRunFrameSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace catpack

BENCHMARK_MAIN();
