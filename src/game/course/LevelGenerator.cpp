/*
 * Each frame measures the distance from the first cat in the player's list to the last end marker
 * and, when it is short enough, places one more part there. The number of parts placed so far
 * selects the pool, a random draw selects the template, and the new part's own marker becomes the
 * next attachment point. Picked templates move from their pool to savedLevelPartList and come back
 * oldest first. The start part must be chosen before the first spawn, because it supplies the
 * first marker.
 */
#include "game/course/LevelGenerator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/SceneLookup.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/content/FieldCheck.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"

namespace catpack {
namespace {

constexpr const char* kEndPosition = "EndPosition";

}  // namespace

void LevelGenerator::Describe(cp::Fields& f) {
  // Checked when the scene is loaded, and again at creation for generators built in code.
  f.Add("levelPartEasyList", &LevelGenerator::levelPartEasyList)
      .Required()
      .MinCount(kMinPoolSize)
      .RequireChild(kEndPosition);
  f.Add("levelPartMediumList", &LevelGenerator::levelPartMediumList)
      .Required()
      .MinCount(kMinPoolSize)
      .RequireChild(kEndPosition);
  f.Add("levelPartHardList", &LevelGenerator::levelPartHardList)
      .Required()
      .MinCount(kMinPoolSize)
      .RequireChild(kEndPosition);
  // Neither required nor given a minimum size, since the hold-out list may start empty and fills
  // during play.
  f.Add("savedLevelPartList", &LevelGenerator::savedLevelPartList).RequireChild(kEndPosition);
  f.Add("levelStart", &LevelGenerator::levelStart).Required().RequireChild(kEndPosition);
  f.Add("levelTutorial", &LevelGenerator::levelTutorial).Required().RequireChild(kEndPosition);
  f.Add("templateLevelTesting", &LevelGenerator::templateLevelTesting).RequireChild(kEndPosition);
}

void LevelGenerator::OnCreate() {
  cp::CheckDeclaredFields(*this);
  playerManager = FindComponentNamed<PlayerManager>(GetObject(), "PlayerManager");
  if (templateLevelTesting) cp::Log::Info("Using Level Testing!");
}

// The tutorial part is set up first in either case, so a marker exists whichever branch runs; a
// finished tutorial then hides it and moves the marker to the normal start part.
void LevelGenerator::OnFirstFrame() {
  levelTutorial->SetActive(true);
  UseStartPart(*levelTutorial);
  if (GameSettings::isTutorialEnd) {
    GameSettings::isTutorialPlay = true;
    levelTutorial->SetActive(false);
    levelStart->SetActive(true);
    UseStartPart(*levelStart);
  }
}

void LevelGenerator::UseStartPart(cp::Object& part) {
  levelPart_Start = &part;
  // Dereferences the child without a test, relying on the RequireChild checks made in OnCreate.
  lastEndPosition = part.Child(kEndPosition)->Handle();
}

void LevelGenerator::OnFrame() {
  if (!playerManager || playerManager->cloneList.empty() || !lastEndPosition) return;
  cp::Object* lead = playerManager->cloneList.front();
  // At most one part is placed per frame; a larger gap is closed over the following frames as the
  // marker moves ahead.
  if (cp::Distance(lead->Position(), lastEndPosition->Position()) < PLAYER_DISTANCE_SPAWN_LEVEL_PART)
    SpawnLevelPart();
}

// Counts parts already placed, so parts 1 to 5 are easy, 6 to 20 medium, and the 21st onward hard.
// The hard test comes first because a count of 20 also passes the medium one.
LevelGenerator::Difficulty LevelGenerator::GetDifficulty() const {
  if (levelPartsSpawned >= kHardFromPart) return Difficulty::Hard;
  if (levelPartsSpawned >= kMediumFromPart) return Difficulty::Medium;
  return Difficulty::Easy;
}

LevelGenerator::TemplateList& LevelGenerator::PoolOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Hard:
      return levelPartHardList;
    case Difficulty::Medium:
      return levelPartMediumList;
    default:
      return levelPartEasyList;
  }
}

void LevelGenerator::SpawnLevelPart() {
  // 1-3. The pool by difficulty; entering medium or hard starts the hold-out afresh.
  const Difficulty difficulty = GetDifficulty();
  TemplateList& pool = PoolOf(difficulty);
  // Must run before the pick is held out, or the clear would throw away the new pick as well.
  StartNewDifficulty(difficulty);
  // 4. The draw, made even while a testing template overrides it.
  const int index = GetWorld().random.Range(0, int(pool.size()));
  if (pool.empty()) {
    if (!std::exchange(reportedEmptyPool, true))
      cp::Log::Error(GetObject().name + "/LevelGenerator: the level part pool is empty, no part placed");
    // Leaves before the index is used and before anything is counted, so the difficulty does not
    // advance. The error is logged once per generator.
    return;
  }
  // 5. A testing template replaces the pick.
  const cp::Template* chosen = templateLevelTesting ? templateLevelTesting : pool[std::size_t(index)];
  // 6-7. The pick leaves its pool; from the fourth pick on the oldest held-out part returns, except while
  // testing, when nothing comes back.
  HoldOut(pool, chosen);
  // delayLevelPart is 0, 1 and 2 for the first three picks, which only leave the pool. At 3 the
  // fourth pick returns the first one and sets the counter to 2, and the increment below makes it
  // 3 again, so each later pick also returns one. With four distinct templates the pool holds 4,
  // 3, 2 and then 1 at each draw.
  if (delayLevelPart == 3 && !templateLevelTesting) ReturnOldest(pool);
  // 8-9. Place it at the last marker and count it.
  cp::Object& placed = SpawnLevelPart(*chosen, lastEndPosition->Position());
  if (cp::Object* end = placed.Child(kEndPosition))
    lastEndPosition = end->Handle();
  else
    cp::Log::Error(placed.name + ": level part has no child \"" + std::string(kEndPosition) + "\"");
  ++levelPartsSpawned;
  ++delayLevelPart;
}

// Acts once for medium and once for hard. Held-out templates of the previous pool are dropped
// rather than returned: otherwise ReturnOldest would push an easy part into the medium pool. The
// old pool is not drawn from again, because the part count only grows.
void LevelGenerator::StartNewDifficulty(Difficulty difficulty) {
  bool& first = difficulty == Difficulty::Medium ? isMediumSpawing : isHardSpawing;
  if (difficulty == Difficulty::Easy || !first) return;
  delayLevelPart = 0;
  savedLevelPartList.clear();
  first = false;
}

// Removes every entry equal to the pick, so a template listed twice leaves the pool completely. A
// testing template that is not in the pool changes nothing.
void LevelGenerator::HoldOut(TemplateList& pool, const cp::Template* chosen) {
  for (auto entry = pool.begin(); entry != pool.end();) {
    if (*entry == chosen) {
      savedLevelPartList.push_back(*entry);
      entry = pool.erase(entry);
    } else {
      ++entry;
    }
  }
}

void LevelGenerator::ReturnOldest(TemplateList& pool) {
  if (savedLevelPartList.empty()) return;
  pool.push_back(savedLevelPartList.front());
  savedLevelPartList.erase(savedLevelPartList.begin());
  delayLevelPart = 2;
}

cp::Object& LevelGenerator::SpawnLevelPart(const cp::Template& levelPart, cp::Vec3 spawnPosition) {
  return GetWorld().Instantiate(levelPart, spawnPosition);
}

}  // namespace catpack
