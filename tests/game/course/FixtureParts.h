#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/course/LevelGenerator.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"

namespace catpack::testing {

// A level part of a given length: a root with its "EndPosition" marker at (length, 0).
class FixturePart : public cp::Template {
 public:
  FixturePart(std::string name, float length) : name(std::move(name)), length(length) {}
  const std::string& Name() const override { return name; }
  cp::Object& Build(cp::World& world) const override {
    cp::Object& root = world.BuildObject(name);
    world.BuildObject("EndPosition", &root).SetLocalPosition({length, 0, 0});
    return root;
  }

 private:
  std::string name;
  float length;
};

// How many fixture templates each pool gets.
struct PoolSizes {
  int easy = 5, medium = 5, hard = 5;
};

// A world with a generator over fixture pools ("E1".., "M1".., "H1.."), an inactive start part "Start" and
// tutorial part "Tutorial" whose markers are at x 60 and 100, and a pack whose lead is the object "Lead".
// The pack's own frame update is off: the test moves the lead and edits cloneList itself.
class GeneratorWorld {
 public:
  explicit GeneratorWorld(PoolSizes sizes = {}, unsigned seed = 1) {
    GameSettings::isTutorialEnd = false;
    GameSettings::isTutorialPlay = false;
    world.random.Seed(seed);
    pack = &world.NewObject("PlayerManager").Add<PlayerManager>();
    pack->SetEnabled(false);
    lead = &world.NewObject("Lead");
    pack->cloneList.push_back(lead);
    for (auto [prefix, count, list] :
         {std::tuple{"E", sizes.easy, &easy}, std::tuple{"M", sizes.medium, &medium},
          std::tuple{"H", sizes.hard, &hard}})
      for (int i = 1; i <= count; ++i) list->push_back(&Part(prefix + std::to_string(i), 10));
  }

  FixturePart& Part(const std::string& name, float length) {
    return *parts.emplace_back(std::make_unique<FixturePart>(name, length));
  }

  // Builds the generator with the pools as they are now; creation runs (and may throw) here.
  LevelGenerator& Create(const cp::Template* testing = nullptr) {
    cp::Object& object = world.BuildObject("LevelGenerator");
    generator = &object.Add<LevelGenerator>();
    generator->levelPartEasyList = easy;
    generator->levelPartMediumList = medium;
    generator->levelPartHardList = hard;
    generator->templateLevelTesting = testing;
    generator->levelStart = &StartPart("Start", 60);
    generator->levelTutorial = &StartPart("Tutorial", 100);
    world.Adopt({&object, generator->levelStart, generator->levelTutorial});
    return *generator;
  }

  // The first frame, in which the start part is chosen; the lead at the origin is too far from either marker.
  void Begin() { world.Frame(1.0f / 60); }

  // One frame with the lead standing on the last marker: exactly one part is placed if any can be.
  void PlaceOne() {
    if (cp::Object* end = generator->LastEndPosition()) lead->SetPosition(end->Position());
    world.Frame(1.0f / 60);
  }
  // The name of the part the last marker belongs to.
  std::string LastPart() const { return generator->LastEndPosition()->Parent()->name; }
  std::vector<std::string> Place(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) PlaceOne(), names.push_back(LastPart());
    return names;
  }

  cp::World world;
  PlayerManager* pack = nullptr;
  cp::Object* lead = nullptr;
  LevelGenerator* generator = nullptr;
  LevelGenerator::TemplateList easy, medium, hard;

 private:
  cp::Object& StartPart(const std::string& name, float end) {
    cp::Object& part = world.BuildObject(name);
    world.BuildObject("EndPosition", &part).SetLocalPosition({end, 0, 0});
    part.SetActive(false);
    return part;
  }

  std::vector<std::unique_ptr<FixturePart>> parts;
};

}  // namespace catpack::testing
