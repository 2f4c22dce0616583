#include "runner/GameHarness.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/GameComponents.h"
#include "game/GameLayers.h"
#include "platform/core/MainThread.h"
#include "platform/core/Resources.h"
#include "platform/headless/PlatformComponents.h"
#include "platform/ui/Click.h"

namespace catpack {
namespace {

std::filesystem::path AssetRoot(const std::filesystem::path& given) {
  if (!given.empty()) cp::Resources::SetRoot(given);
  return cp::Resources::Root();
}

}  // namespace

void LoadClips(cp::AudioLibrary& clips) {
  const auto text = cp::Resources::File("audio/clips.json");
  if (!text) return;  // a test asset folder without sounds
  const auto document = nlohmann::json::parse(*text, nullptr, false);
  const std::string file = (cp::Resources::Root() / "audio/clips.json").string();
  if (!document.is_object() || !document.contains("clips") || !document["clips"].is_array())
    throw cp::ContentError(file + ": expected {\"clips\": [...]}");
  for (const auto& clip : document["clips"]) {
    if (!clip.is_object() || !clip.contains("name") || !clip["name"].is_string() ||
        !clip.value("seconds", nlohmann::json(0)).is_number())
      throw cp::ContentError(file + ": clips: each clip is {\"name\": text, \"seconds\": number}");
    clips.Add({clip["name"].get<std::string>(), clip.value("seconds", 0.0f)});
  }
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options)
    : platform(world, options.services),
      content(AssetRoot(options.assets)),
      fps(options.fps),
      logSink(cp::Log::AddSink(
          [this](cp::LogLevel level, std::string_view line) { log.emplace_back(level, line); })) {
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  world.random.Seed(options.seed);
  LoadClips(platform.clips);
  const auto configFile = cp::Resources::Root() / "config" / "services.json";
  if (std::filesystem::exists(configFile)) serviceConfig = cp::ServiceConfig::Load(configFile);
  world.Provide(serviceConfig);
  world.Provide(device);
  SetUpGameLayers(platform.physics);
  world.SetSceneBuilder(content.Scenes({"home", "run"}));
}

GameHarness::~GameHarness() {
  world.DestroyAll();
  // Continuations still queued by the services run now, while the services they belong to exist.
  cp::MainThread::Instance().Drain();
  cp::Log::RemoveSink(logSink);
}

bool GameHarness::Logged(std::string_view line) const {
  for (const auto& [level, text] : log)
    if (text == line) return true;
  return false;
}

void GameHarness::Start(int index) {
  world.LoadScene(index);
  Frames(1);
}

void GameHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) platform.Step(FrameSeconds());
}

void GameHarness::Seconds(float seconds) {
  Frames(int(std::lround(seconds * float(fps))));
}

bool GameHarness::Click(std::string_view objectName) {
  return cp::Click(world, objectName);
}

}  // namespace catpack
