/*
 * Lists the scene files and makes the builder that loads them, optionally pinning level generators
 * to one part.
 */
#include "game/GameScenes.h"

#include "game/course/LevelGenerator.h"
#include "platform/content/ContentLibrary.h"

namespace catpack {

std::vector<std::string> SceneFiles() {
  return {"home", "run"};
}

cp::SceneBuilder GameScenes(cp::ContentLibrary& content, const cp::Template* levelPart) {
  if (!levelPart) return content.Scenes(SceneFiles());
  // Only the pointer is captured, so the template must outlive the builder.
  return [scenes = content.Scenes(SceneFiles()), levelPart](cp::World& world, int index) {
    auto roots = scenes(world, index);
    for (cp::Object* root : roots)
      if (auto* generator = root->GetInChildren<LevelGenerator>())
        generator->templateLevelTesting = levelPart;
    return roots;
  };
}

}  // namespace catpack
