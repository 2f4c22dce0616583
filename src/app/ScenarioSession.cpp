/*
 * Plays a scenario inside a GameHarness so that the play window can show and sound it. The
 * constructor loads and checks the scenario, prepares the driver, connects log and sound, and only
 * then loads the starting scene; after that each Step lets the driver act and advances the harness
 * by one fixed frame.
 */
#include "app/ScenarioSession.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "runner/ContentNames.h"
#include "runner/ScenarioCheck.h"
#include "runner/SimSession.h"

namespace catpack {
namespace {

std::unique_ptr<GameHarness> MakeHarness(const Scenario& scenario, const std::string& lang) {
  GameHarness::Options options = HarnessOptions(scenario);
  // A language from the command line wins over the scenario's own; an empty one leaves it alone.
  if (!lang.empty()) options.locale = lang;
  return std::make_unique<GameHarness>(std::move(options));
}

}  // namespace

void ScenarioSession::OpenAudio() {
  std::string error;
  if (!mixer.OpenDevice(&error)) std::fprintf(stderr, "%s (playing without sound)\n", error.c_str());
}

ScenarioSession::ScenarioSession(const std::filesystem::path& file, const std::string& lang, cp::Mixer& mixer)
    : mixer(mixer),
      scenario(Scenario::Load(file)),
      harness(MakeHarness(scenario, lang)),
      target(*harness),
      driver(scenario) {
  ScenarioCheck::Run(scenario, ContentNames(harness->content.Root()), harness->content.Registry());
  driver.Prepare(target);
  // The harness keeps the log for its tests; the window's user wants to read it.
  logSink = cp::Log::AddSink([](cp::LogLevel level, std::string_view text) {
    // A string_view need not end in a null character, so its length is passed along with it.
    std::fprintf(stderr, "%s%.*s\n", level == cp::LogLevel::Error ? "error: " : "", int(text.size()),
                 text.data());
  });
  PlayThroughMixer(mixer);
  cp::World& world = harness->world;
  if (scenario.startScene == 1) world.Adopt(harness->content.BuildScene(world, "home"));
  world.LoadScene(scenario.startScene);
}

ScenarioSession::~ScenarioSession() {
  // The world goes first, while the sink is still in place, so messages logged during its teardown
  // still reach the user.
  harness->world.DestroyAll();
  cp::Log::RemoveSink(logSink);
}

// Effects and music get separate sources, so stopping the music does not cut off an effect. The
// observers hold the mixer by reference: it must outlive the harness, which Play ensures by
// resetting the session first.
void ScenarioSession::PlayThroughMixer(cp::Mixer& mixer) {
  cp::MixerSourceId effects = mixer.AddSource(), music = mixer.AddSource();
  mixer.SetLoop(music, true);
  auto& audio = harness->platform.audioBackend;
  audio.SetSfxObserver([&mixer, effects](const std::string& clip, float volume) {
    if (auto id = mixer.FindClip(clip)) mixer.PlayOneShot(effects, *id, volume);
  });
  audio.SetMusicObserver([&mixer, music](std::string_view action, const std::string& clip) {
    if (action == "play") {
      mixer.Stop(music);
      mixer.SetClip(music, mixer.FindClip(clip));
      mixer.Play(music);
    } else if (action == "pause") {
      mixer.Pause(music);
    } else if (action == "unpause") {
      mixer.Play(music);
    } else if (action == "stop") {
      mixer.Stop(music);
    }
  });
}

// The measured frame time is ignored: a scenario advances by the harness's fixed frame, so a slow
// screen slows it down without changing its course.
double ScenarioSession::Step(double) {
  driver.BeforeFrame(target, framesRun);
  harness->platform.Step(harness->FrameSeconds());
  ++framesRun;
  return harness->FrameSeconds();
}

}  // namespace catpack
