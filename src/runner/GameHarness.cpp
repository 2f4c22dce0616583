/*
 * Assembles a playable game without a window and steps it frame by frame. The constructor wires
 * the world to the platform and to its own or a borrowed content library, then seeds the random
 * numbers and loads the settings for services and texts. Afterwards time moves only through
 * Frames, on which Start and Seconds are built.
 */
#include "runner/GameHarness.h"

#include <cmath>

#include "game/GameScenes.h"
#include "game/GameSetup.h"
#include "platform/core/AssetSearch.h"
#include "platform/ui/Click.h"

namespace catpack {

GameHarness::GameHarness() : GameHarness(Options{}) {}

std::filesystem::path GameHarness::ContentFolder(const std::filesystem::path& assets) {
  return assets.empty() ? cp::AssetSearch::FolderOfThisProgram() : assets;
}

GameHarness::GameHarness(Options options)
    : platform(world, options.services),
      ownContent(options.content ? nullptr
                                 : std::make_unique<cp::ContentLibrary>(ContentFolder(options.assets))),
      content(options.content ? *options.content : *ownContent),
      fps(options.fps),
      logSink(cp::Log::AddSink([this](cp::LogLevel level, std::string_view line) {
        // Once the record is full, later lines are dropped, so Logged cannot find them.
        if (log.size() < kKeptLogLines) log.emplace_back(level, line);
      })) {
  log.reserve(kKeptLogLines);
  SetUpGame(world, content, platform.Parts());
  world.random.Seed(options.seed);
  const auto configFile = content.Root() / "config" / "services.json";
  // The file is optional; without it the platform keeps the configuration it has.
  if (std::filesystem::exists(configFile)) platform.config = cp::ServiceConfig::Load(configFile);
  texts = cp::TextTable::FromAssets(content.Root(), options.locale);
  world.Provide(texts);
}

GameHarness::~GameHarness() {
  // The objects go first, while the platform, the content and the log sink still exist. The sink
  // holds a pointer to this harness, so it must be removed before the members are destroyed.
  world.DestroyAll();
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

void GameHarness::RequestRunFromHome() {
  world.Adopt(content.BuildScene(world, SceneFiles()[kHomeScene]));
  world.LoadScene(kRunScene);
}

void GameHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) platform.Step(FrameSeconds());
}

void GameHarness::Seconds(float seconds) {
  // Rounded, because cutting off a product just below a whole number would lose a frame. At 60
  // fps, 0.5 s makes 30 frames.
  Frames(int(std::lround(seconds * float(fps))));
}

bool GameHarness::Click(std::string_view objectName) {
  return cp::Click(world, objectName);
}

}  // namespace catpack
