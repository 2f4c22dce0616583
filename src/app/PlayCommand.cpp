#include "app/PlayCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AdOverlay.h"
#include "app/GameView.h"
#include "app/LiveSession.h"
#include "app/Palette.h"
#include "app/PlayOptions.h"
#include "app/ProcessStats.h"
#include "app/ScenarioSession.h"
#include "app/Screenshot.h"
#include "app/SdlInput.h"
#include "app/SoundSynth.h"
#include "app/SystemLocale.h"
#include "app/Window.h"
#include "platform/core/AssetSearch.h"
#include "platform/ui/Click.h"

namespace catpack {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Without a display SDL may still find a driver that draws nowhere (offscreen, dummy). That is a window
// only when asked for by name (tests, screenshots).
void RequireDisplay() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) return;
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// The window, or the reason there is none. A renderer the driver cannot accelerate falls back to software.
std::unique_ptr<cp::Window> OpenWindow(const PlayOptions& options) {
  RequireDisplay();
  cp::WindowOptions window{.width = options.width,
                           .height = options.height,
                           .hidden = options.hidden,
                           .software = options.software};
  try {
    return std::make_unique<cp::Window>(window);
  } catch (const std::runtime_error& first) {
    if (window.software || std::string(first.what()).find("renderer") == std::string::npos) throw;
    window.software = true;
    return std::make_unique<cp::Window>(window);
  }
}

class PlayLoop {
 public:
  PlayLoop(const PlayOptions& options, cp::Window& window, PlaySession& session)
      : options(options),
        window(window),
        session(session),
        view(window.Renderer()),
        overlay(session.Ads(), session.AdSeconds()),
        input(window, session.PlayerInput() ? *session.PlayerInput() : dummyInput) {
    input.SetReleaseFilter([this](cp::Vec2 point) { return overlay.Release(point); });
    work.reserve(1 << 16);
  }

  // Runs until the window closes, the scenario ends or the time is up. Returns the exit code.
  int Run(Clock::time_point started) {
    double clock = 0, last = 0;
    auto frameStart = Clock::now();
    while (!quit) {
      PumpEvents();
      double real = std::chrono::duration<double>(Clock::now() - frameStart).count();
      frameStart = Clock::now();
      double covered = frames == 0 ? 0 : session.Step(frames == 1 ? kFrameSeconds : real);
      clock += covered;
      overlay.Update(covered);
      // A screenshot of the canvas needs this frame on the canvas; any other frame goes where it is
      // drawn at least cost.
      bool canvasShot = !options.windowShots && ShotDue(clock);
      window.BeginFrame(cp::Palette::SkyTop,
                        canvasShot ? cp::Window::FrameOn::Canvas : cp::Window::FrameOn::Window);
      view.Draw(session.World(), session.Animation(), overlay, covered, window.FrameFit());
      if (frames == 0) {
        firstFrame = Since(started);
        firstFrameProcess = ProcessStats::SecondsSinceStart();
      }
      if (options.windowShots) window.Compose();
      if (!TakeScreenshots(clock)) return 1;
      window.Present();
      if (frames == 0) session.OpenAudio();
      ++frames;
      work.push_back(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
      last = clock;
      if ((options.exitAfter && clock >= *options.exitAfter) || session.Finished()) break;
      Pace(frameStart);
    }
    if (options.stats) Report(Since(started), last);
    if (pendingShot < options.shots.size() && !quit) {
      std::fprintf(stderr, "catpack play: the scenario ended at %.3f s, before the screenshot at %g s\n",
                   last, options.shots[pendingShot].at);
      return 1;
    }
    return 0;
  }

 private:
  void PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) quit = true;
      if (event.type == SDL_KEYDOWN && !event.key.repeat) Key(event.key.keysym.sym);
      if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                            event.window.event == SDL_WINDOWEVENT_MINIMIZED))
        OpenPause();
      input.Handle(event);
    }
  }

  // Desktop habits: Escape opens or closes the pause panel (or closes the home screen's settings), F11
  // toggles fullscreen. Both go through the panels' own buttons, so they do just what a press does.
  void Key(SDL_Keycode key) {
    if (key == SDLK_F11) window.ToggleFullscreen();
    if (key == SDLK_ESCAPE && !cp::Click(session.World(), "BackButton")) OpenPause();
  }

  // Leaving the window pauses a run as its pause button does; with that button hidden (another panel
  // shows) nothing happens.
  void OpenPause() {
    cp::World& world = session.World();
    if (overlay.Covering() || !world.Find("GameSettings") || world.Find("BackButton")) return;
    cp::Click(world, "SettingButton");
  }

  bool ShotDue(double clock) const {
    return pendingShot < options.shots.size() && clock + 1e-9 >= options.shots[pendingShot].at;
  }

  bool TakeScreenshots(double clock) {
    while (ShotDue(clock)) {
      const auto& shot = options.shots[pendingShot++];
      std::string error;
      if (!cp::Screenshot::SavePng(window, shot.file, &error)) {
        std::fprintf(stderr, "catpack play: %s\n", error.c_str());
        return false;
      }
      std::printf("screenshot %s at %.3f s\n", shot.file.c_str(), clock);
    }
    return true;
  }

  // Holds the frame rate at 60 where vsync does not (the software renderer, a virtual display).
  static void Pace(Clock::time_point frameStart) {
    double left = kFrameSeconds - std::chrono::duration<double>(Clock::now() - frameStart).count();
    if (left > 0.001) SDL_Delay(Uint32(left * 1000));
  }

  void Report(double seconds, double clock) {
    std::printf("frames %ld in %.2f s of wall time: %.1f frames a second (session clock %.2f s)\n", frames,
                seconds, double(frames) / seconds, clock);
    std::printf("first frame %.0f ms after the play command started, %.0f ms after the process started\n",
                firstFrame * 1000, firstFrameProcess * 1000);
    std::printf("resident memory %.1f MiB, peak %.1f MiB\n", ProcessStats::ResidentMiB(),
                ProcessStats::PeakResidentMiB());
    // Frame work: events, the game's step, drawing and presenting, without the wait for the next frame.
    // The first frame (loading, the backdrop's textures) and the one that opened the sound are left out.
    if (work.size() > 2) {
      std::vector<double> sorted(work.begin() + 2, work.end());
      std::sort(sorted.begin(), sorted.end());
      auto at = [&](double share) {
        return sorted[std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())))];
      };
      std::printf("frame work median %.2f ms, p99 %.2f ms, worst %.2f ms\n", at(0.5), at(0.99),
                  sorted.back());
    }
    std::printf("renderer %s%s%s\n", window.Software() ? "software" : "accelerated",
                window.SoftwareReason().empty() ? "" : ": ", window.SoftwareReason().c_str());
  }

  const PlayOptions& options;
  cp::Window& window;
  PlaySession& session;
  GameView view;
  cp::AdOverlay overlay;
  cp::Input dummyInput;  // the player's touches while a script drives the game: read by nobody
  cp::SdlInput input;
  std::size_t pendingShot = 0;
  long frames = 0;
  std::vector<double> work;  // milliseconds of each frame's work
  double firstFrame = 0, firstFrameProcess = 0;
  bool quit = false;
};

int Play(const PlayOptions& options, Clock::time_point started) {
  std::unique_ptr<cp::Window> window;
  try {
    window = OpenWindow(options);
  } catch (const std::exception& e) {
    std::fprintf(
        stderr,
        "catpack play: cannot open the game window (%s).\n"
        "  A display is needed: run it in a desktop session (DISPLAY or WAYLAND_DISPLAY set), or under\n"
        "  xvfb-run; SDL_VIDEODRIVER=offscreen --software works without one.\n",
        e.what());
    return 1;
  }
  cp::Mixer scenarioMixer;
  std::unique_ptr<PlaySession> session;
  if (options.scenario.empty()) {
    session = std::make_unique<LiveSession>(cp::AssetSearch::FolderOfThisProgram(), options.dataDir,
                                            options.lang.empty() ? SystemLocale() : options.lang);
  } else {
    cp::SoundSynth::AddAll(scenarioMixer);
    session = std::make_unique<ScenarioSession>(options.scenario, options.lang, scenarioMixer);
  }
  PlayLoop loop(options, *window, *session);
  int code = loop.Run(started);
  session.reset();
  scenarioMixer.CloseDevice();
  return code;
}

}  // namespace

const char* PlayHelp() {
  static const std::string help =
      std::string(PlayOptions::Usage()) +
      "The game in a window: touch, mouse or the space key to jump.\n"
      "  --data-dir DIR     the game's data folder (default $XDG_DATA_HOME/catpack,\n"
      "                     else ~/.local/share/catpack)\n"
      "  --scenario FILE    drive the window with a scenario, as catpack sim does\n"
      "  --screenshot-at SECONDS --screenshot OUT.png   a picture of the window then\n"
      "  --exit-after SECONDS   close the window then\n"
      "  --size WIDTHxHEIGHT    the window's size (1280x720)\n"
      "  --software         SDL's software renderer\n"
      "  --hidden           no visible window\n"
      "  --stats            print start-up time, frame rate and memory at the end\n"
      "  --lang zh|en       the texts' language (default: the system's locale)\n"
      "  --screenshot-window   screenshots as the window shows them, not the 1920x1080 canvas\n";
  return help.c_str();
}

int PlayCommand(int argc, char** argv) {
  const auto started = Clock::now();
  return Play(PlayOptions::Parse(argc, argv), started);
}

}  // namespace catpack
