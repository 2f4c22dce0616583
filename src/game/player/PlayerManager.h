#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace cp {
class Fields;
class Object;
class Template;
}  // namespace cp

namespace catpack {

class PlayerController;

// The pack on the object "PlayerManager": the live cats in order (index 0 leads), the dead ones awaiting
// destruction, the shadow, the formation, spawns and the revive.
class PlayerManager : public cp::Component {
 public:
  // The lead's place and pace, and each follower's step back from the cat in front.
  static constexpr float kLeadX = -8;
  static constexpr float kLeadSpeed = 3;
  static constexpr float kPlaceSpacing = 0.75f;
  static constexpr float kSpeedStep = 0.3f;
  // A cat below this height fell into a hole; one left of this x was left behind.
  static constexpr float kLostBelowY = -12;
  static constexpr float kLostLeftOfX = -21;
  // More cats than a run ever loses: losing one then takes no heap memory.
  static constexpr std::size_t kLostCatsRoom = 256;
  static inline const cp::Vec3 kRevivePosition{-6, 2.5f, 0};
  static constexpr float kReviveImmunitySeconds = 1.5f;

  static void Describe(cp::Fields& fields);

  std::vector<const cp::Template*> catTemplates;
  std::vector<cp::Object*> cloneList;
  std::vector<cp::Object*> cloneListToDestroy;  // dead and lost cats; an entry is null once destroyed
  cp::Object* shadow = nullptr;
  float paramOfT = 1;
  float delayTimeToSpawn = 0;

  void OnCreate() override;
  void OnFrame() override;

  // Started as routines of other objects (the cat that caught a fish, a container): the added cats come
  // after `delayTimeToSpawn`, unless that object is gone by then.
  cp::Routine SpawnOneCat();
  cp::Routine SpawnTwoCats();
  cp::Routine SpawnThreeCats();
  void ReviveCat();
  cp::Routine IsRevied();

  // Every follower's jump delay, place and pace from the cat in front.
  void DeriveChain();

 private:
  cp::Routine SpawnCats(int count);
  const cp::Template* ChooseTemplate();
  cp::Object* AddCat(cp::Vec3 position);
  void DropLostCats();
  void ResetLead();
  void PlaceShadow();
  void DestroyDeadCats();
  void RepeatLeadJump();

  std::size_t destroyedCount = 0;  // entries of cloneListToDestroy already destroyed
};

}  // namespace catpack
