#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace cp {
class Fields;
class Object;
class Template;
}  // namespace cp

namespace catpack {

class PlayerManager;

// Keeps the course ahead of the lead cat: whenever the lead comes within 50 units of the end marker of the
// last part placed, the next part is picked from the pool of the current difficulty and placed there.
// Recent picks are held out of their pool so they do not repeat. On the first frame it chooses between the
// tutorial part and the normal start part.
class LevelGenerator : public cp::Component {
 public:
  enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2 };
  using TemplateList = std::vector<const cp::Template*>;

  static constexpr float PLAYER_DISTANCE_SPAWN_LEVEL_PART = 50.0f;
  // Three picks are held out from the fourth on, so every pool needs a fourth to draw.
  static constexpr std::size_t kMinPoolSize = 4;
  static constexpr int kMediumFromPart = 5;
  static constexpr int kHardFromPart = 20;

  static void Describe(cp::Fields& fields);

  TemplateList levelPartEasyList;
  TemplateList levelPartMediumList;
  TemplateList levelPartHardList;
  TemplateList savedLevelPartList;
  cp::Object* levelStart = nullptr;
  cp::Object* levelTutorial = nullptr;
  cp::Object* levelPart_Start = nullptr;
  const cp::Template* templateLevelTesting = nullptr;

  // Checks the declared fields as the loader does (for generators built in code): throws cp::ContentError
  // when a pool holds fewer than four templates or names none, or a start part is missing or lacks its
  // "EndPosition" child.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // For inspection: the marker the next part attaches to, and how many parts were placed.
  cp::Object* LastEndPosition() const { return lastEndPosition.Get(); }
  int LevelPartsSpawned() const { return levelPartsSpawned; }

 private:
  Difficulty GetDifficulty() const;
  TemplateList& PoolOf(Difficulty difficulty);
  void SpawnLevelPart();
  cp::Object& SpawnLevelPart(const cp::Template& levelPart, cp::Vec3 spawnPosition);
  void StartNewDifficulty(Difficulty difficulty);
  void HoldOut(TemplateList& pool, const cp::Template* chosen);
  void ReturnOldest(TemplateList& pool);
  void UseStartPart(cp::Object& part);

  cp::Ref<cp::Object> lastEndPosition;
  int levelPartsSpawned = 0;
  int delayLevelPart = 0;
  PlayerManager* playerManager = nullptr;
  bool isMediumSpawing = true;
  bool isHardSpawing = true;
  bool reportedEmptyPool = false;
};

}  // namespace catpack
