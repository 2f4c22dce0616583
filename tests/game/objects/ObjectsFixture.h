#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/SFXManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "runner/GameHarness.h"

namespace catpack {

// Visits `object` and everything under it.
inline void Walk(const cp::Object& object, const std::function<void(const cp::Object&)>& visit) {
  visit(object);
  for (const cp::Object* child : object.Children()) Walk(*child, visit);
}

// The level parts of the three difficulty pools.
inline std::vector<std::string> PoolParts() {
  std::vector<std::string> parts;
  for (const char* pool : {"Easy", "Medium", "Hard"})
    for (int i = 1; i <= 5; ++i) parts.push_back(std::string("LevelPart_") + pool + "_" + std::to_string(i));
  return parts;
}

// A small run scene around the objects under test, on the game's own templates: camera, effects manager,
// the run controller (held still, so only the objects under test change its counters), the counter widgets,
// a ground strip, and the pack with its lead cat "Player" standing at x -8.
class ObjectsFixture : public ::testing::Test {
 protected:
  static constexpr const char* kClips[] = {"bomb", "coin", "catDie", "catRescue", "drone", "scooter"};

  void SetUp() override {
    for (const char* clip : kClips) game.platform.clips.Add({clip, 0.5f});
    cp::World& world = game.world;
    world.NewObject("Main Camera").Add<cp::Camera>();
    MakeEffects();
    for (const char* name : {"HitText", "CatboxHitText", "CatbinHitText", "CatcageHitText"})
      world.NewObject(name).Add<cp::Text>();
    cp::Object& ground = world.NewObject("Ground");
    ground.layer = 1;
    ground.SetLocalPosition({0, -5});
    ground.Add<cp::BoxCollider>().size = {80, 2};
    MakeHubAndLead();
  }

  void MakeEffects() {
    cp::Object& object = game.world.NewObject("SFXManager");
    auto& source = object.Add<cp::AudioSource>();
    sfx = &object.Add<SFXManager>();
    sfx->Audio = &source;
    sfx->bomb = "bomb";
    sfx->coin = "coin";
    sfx->catDie = "catDie";
    sfx->catRescue = "catRescue";
  }

  // The controller, the pack and the lead find each other at creation, so they are adopted together.
  void MakeHubAndLead() {
    cp::World& world = game.world;
    cp::Object& hub = world.BuildObject("GameSettings");
    settings = &hub.Add<GameSettings>();
    settings->SetEnabled(false);
    cp::Object& pack = world.BuildObject("PlayerManager");
    manager = &pack.Add<PlayerManager>();
    manager->catTemplates = {&game.content.GetTemplate("Cat_Ginger"), &game.content.GetTemplate("Cat_Grey")};
    manager->delayTimeToSpawn = 0.5f;
    cp::Object& lead = game.content.GetTemplate("Cat_Ginger").Build(world);
    lead.name = "Player";
    lead.SetLocalPosition({-8, -2.5f});
    world.Adopt({&hub, &pack, &lead});
    game.Frames(30);  // the lead lands and appears
  }

  // An object of the game's content, placed in the world.
  cp::Object& Place(std::string_view templateName, cp::Vec3 position) {
    return game.world.Instantiate(game.content.GetTemplate(templateName), position);
  }

  // A stand-in for a cat's collider: tagged "Player", moved by hand, never harmed.
  cp::Object& StandIn(cp::Vec3 position, bool circle = false) {
    cp::Object& cat = game.world.NewObject("StandIn");
    cat.tag = "Player";
    cat.layer = 2;
    cat.SetLocalPosition(position);
    if (circle)
      cat.Add<cp::CircleCollider>().radius = 0.8f;
    else
      cat.Add<cp::BoxCollider>().size = {1.5f, 2.5f};
    return cat;
  }

  // Stand-ins that all touch what stands at `spot`.
  std::vector<cp::Object*> Gather(cp::Vec3 spot, int count) {
    std::vector<cp::Object*> cats;
    for (int i = 0; i < count; ++i) cats.push_back(&StandIn({spot.x + 0.1f * float(i), spot.y, 0}));
    return cats;
  }

  static inline const cp::Vec3 kAway{60, 60, 0};

  // Effect one-shots heard so far, as "clip@volume".
  std::vector<std::string> Effects() const {
    std::vector<std::string> heard;
    for (const auto& call : game.platform.audioBackend.Calls())
      if (call.kind == cp::RecordingAudio::Call::Kind::OneShot)
        heard.push_back(call.clip + "@" + std::to_string(call.volume).substr(0, 4));
    return heard;
  }
  int Plays(std::string_view clip) const {
    int count = 0;
    for (const auto& call : game.platform.audioBackend.Calls())
      if (call.kind == cp::RecordingAudio::Call::Kind::Play && call.clip == clip) ++count;
    return count;
  }

  std::size_t PackSize() const { return manager->cloneList.size(); }
  std::string TextOf(std::string_view name) const { return game.Find(name)->Get<cp::Text>()->text; }

  static GameHarness::Options OnOwnAssets() {
    GameHarness::Options options;
    options.assets = CATPACK_SOURCE_DIR "/assets";
    return options;
  }

  GameHarness game{OnOwnAssets()};
  SFXManager* sfx = nullptr;
  GameSettings* settings = nullptr;
  PlayerManager* manager = nullptr;
};

}  // namespace catpack
