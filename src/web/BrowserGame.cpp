#include "web/BrowserGame.h"

#include <chrono>

#include "app/Palette.h"
#include "app/SystemLocale.h"

namespace catpack {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

BrowserGame::BrowserGame(const std::filesystem::path& dataDir)
    : session("/assets", dataDir, SystemLocale()),
      view(window.Renderer()),
      overlay(session.Ads(), session.AdSeconds()),
      input(window, *session.PlayerInput()) {
  input.SetReleaseFilter([this](cp::Vec2 point) { return overlay.Release(point); });
}

void BrowserGame::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A hidden tab takes the app pause path and comes back from it when shown again.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_HIDDEN)
      session.SetBackground(true);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SHOWN)
      session.SetBackground(false);
    input.Handle(event);
  }
}

void BrowserGame::Frame(double realSeconds) {
  const auto start = Clock::now();
  PumpEvents();
  // The first frame only builds the home scene; the second covers one nominal frame, as on the desktop.
  const auto stepStart = Clock::now();
  const double covered = frames == 0 ? 0 : session.Step(frames == 1 ? kFrameSeconds : realSeconds);
  lastStepMs = MillisecondsSince(stepStart);
  overlay.Update(covered);
  window.BeginFrame(cp::Palette::SkyTop);
  view.Draw(session.World(), session.Animation(), overlay, covered);
  window.Present();
  if (frames == 0) session.OpenAudio();  // after the first frame is on screen, as on the desktop
  ++frames;
  lastFrameMs = MillisecondsSince(start);
}

}  // namespace catpack
