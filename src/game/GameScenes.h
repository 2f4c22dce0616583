#pragma once
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace cp {
class ContentLibrary;
}

namespace catpack {

// The game's scenes by index: the home scene loads first.
enum GameScene : int {
  kHomeScene = 0,
  kRunScene = 1,
};

// The scene file of each GameScene, in index order (assets/scenes/<name>.json).
std::vector<std::string> SceneFiles();

// Builds the game's scenes from `content`. With `levelPart`, every level generator the run scene builds
// places only that part (set before creation, so even the first part after the start part is this one).
cp::SceneBuilder GameScenes(cp::ContentLibrary& content, const cp::Template* levelPart = nullptr);

}  // namespace catpack
