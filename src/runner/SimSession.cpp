/*
 * Builds a game harness for one scenario and plays it frame by frame, while observers on the
 * platform services turn what happens into trace lines. The constructor checks names, applies
 * settings and overrides, then connects the observers; Run loads the first scene and alternates
 * input, frame and state line until the driver says the time is up. framesRun is the clock they
 * share: it picks the due steps, stamps the trace and times the state lines.
 */
#include "runner/SimSession.h"

#include <cmath>

#include "game/GameScenes.h"
#include "runner/ContentNames.h"
#include "runner/ScenarioCheck.h"

namespace catpack {
namespace {

std::unique_ptr<GameHarness> MakeHarness(const Scenario& scenario, std::filesystem::path assets) {
  GameHarness::Options options = HarnessOptions(scenario);
  options.assets = std::move(assets);
  return std::make_unique<GameHarness>(std::move(options));
}

}  // namespace

GameHarness::Options HarnessOptions(const Scenario& scenario) {
  GameHarness::Options options;
  options.services = scenario.services;
  options.seed = scenario.seed;
  options.fps = scenario.fps;
  options.locale = scenario.locale;
  return options;
}

// Members are built in the order the class declares them: the harness must exist before target and
// watch take parts of it. The scenario is held by reference and must outlive the session.
SimSession::SimSession(const Scenario& scenario, std::ostream& trace, std::filesystem::path assets)
    : scenario(scenario),
      harness(MakeHarness(scenario, std::move(assets))),
      writer(trace, scenario.fps),
      analytics([this](const cp::AnalyticsRecord& record) { writer.Analytics(record); }),
      attribution(scenario.services.attributionStarts,
                  [this](const std::string& token) { writer.Attribution(token); }),
      target(*harness),
      driver(scenario),
      watch(scenario.watch, harness->world, harness->content) {
  ScenarioCheck::Run(scenario, ContentNames(harness->content.Root()), harness->content.Registry());
  driver.Prepare(target);
  // Connected last, so settings seeded by Prepare do not show up in the trace as writes.
  WireTrace();
}

SimSession::~SimSession() {
  // The objects go first, while the services they use and the trace (closed by now) are still here.
  harness->world.DestroyAll();
  // The sink captures this, and cp::Log is shared by the process, so it must not stay registered
  // after the session is gone.
  if (logSink >= 0) cp::Log::RemoveSink(logSink);
}

void SimSession::WireTrace() {
  auto& platform = harness->platform;
  harness->world.Provide<cp::Analytics>(analytics);
  harness->world.Provide<cp::Attribution>(attribution);
  logSink = cp::Log::AddSink([this](cp::LogLevel level, std::string_view text) { writer.Log(level, text); });
  platform.ads.SetTraceSink([this](cp::TestAdsMediation::TraceKind kind, std::string_view name) {
    kind == cp::TestAdsMediation::TraceKind::Call ? writer.AdCall(name) : writer.AdCallback(name);
  });
  platform.audioBackend.SetSfxObserver(
      [this](const std::string& clip, float volume) { writer.Sfx(clip, volume); });
  platform.audioBackend.SetMusicObserver(
      [this](std::string_view action, const std::string& clip) { writer.Music(action, clip); });
  platform.haptics.SetVibrateObserver([this](int milliseconds) { writer.Vibrate(milliseconds); });
  platform.settings.SetWriteObserver(
      [this](const std::string& key, cp::StoredValue value) { writer.PrefsWrite(key, value); });
  driver.SetClickObserver([this](std::string_view name, bool pressed) { writer.Click(name, pressed); });
  harness->world.SetSceneBuilder([this, scenes = GameScenes(harness->content)](cp::World& world, int index) {
    // Written before the scene is built, so lines caused by building it come after its scene line.
    writer.Scene(index);
    return scenes(world, index);
  });
}

void SimSession::Start() {
  auto& world = harness->world;
  if (scenario.startScene == kRunScene)
    harness->RequestRunFromHome();
  else
    world.LoadScene(scenario.startScene);
}

void SimSession::Run() {
  writer.SetFrame(0);
  Start();
  while (!driver.Finished(framesRun)) {
    writer.SetFrame(framesRun);
    // Input is stamped with the frames already run, and what the frame does with one more: a click
    // before the first frame is traced at frame 0, its effects in that frame at 1.
    driver.BeforeFrame(target, framesRun);
    RunFrame();
    MaybeWriteState();
  }
  // Without an interval the watched values are written once, after the last frame.
  if (!scenario.every && !scenario.watch.empty()) writer.State(watch.Read());
  writer.End(harness->platform.settings.All());
}

void SimSession::RunFrame() {
  writer.SetFrame(framesRun + 1);
  harness->platform.Step(harness->FrameSeconds());
  ++framesRun;
}

void SimSession::MaybeWriteState() {
  if (!scenario.every || scenario.watch.empty()) return;
  // The small addition keeps rounding from delaying a line by a frame when the time should equal
  // the due time exactly.
  const double now = double(framesRun) / scenario.fps + 1e-9;
  if (now < double(nextStateIndex) * *scenario.every) return;
  writer.State(watch.Read());
  // Jumps to the next multiple still ahead, so a frame writes at most one line. With every = 0.01
  // at 60 fps, frame 1 (0.0167 s) sets the index to 2 and frame 2 (0.0333 s) to 4; the multiples
  // passed over are not made up.
  nextStateIndex = long(std::floor(now / *scenario.every)) + 1;
}

}  // namespace catpack
