#include "game/GameSetup.h"

#include <nlohmann/json.hpp>

#include "game/GameComponents.h"
#include "game/GameLayers.h"
#include "game/GameScenes.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"
#include "platform/wiring/PlatformComponents.h"
#include "platform/wiring/PlatformWiring.h"

namespace catpack {
namespace {

// Adds the clips content may name to the library; an asset folder without sounds (a test's) has none.
void LoadClips(cp::AudioLibrary& clips, const std::filesystem::path& assetRoot) {
  const std::string file = (assetRoot / "audio/clips.json").string();
  const auto text = cp::ReadFileText(file);
  if (!text) return;
  std::string error;
  const auto document = cp::JsonText::Parse(*text, error).value_or(nullptr);
  if (!document.is_object() || !document.contains("clips") || !document["clips"].is_array())
    throw cp::ContentError(file + ": expected {\"clips\": [...]}");
  for (const auto& clip : document["clips"]) {
    if (!clip.is_object() || !clip.contains("name") || !clip["name"].is_string() ||
        !clip.value("seconds", nlohmann::json(0)).is_number())
      throw cp::ContentError(file + ": clips: each clip is {\"name\": text, \"seconds\": number}");
    clips.Add({clip["name"].get<std::string>(), clip.value("seconds", 0.0f)});
  }
}

}  // namespace

void SetUpGame(cp::World& world, cp::ContentLibrary& content, const cp::PlatformParts& parts) {
  // What reads the asset folder's other files (skeletons, the level table) finds it through the content.
  world.Provide(content);
  cp::WirePlatform(world, parts);
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  LoadClips(parts.clips, content.Root());
  SetUpGameLayers(parts.physics);
  world.SetSceneBuilder(GameScenes(content));
}

}  // namespace catpack
