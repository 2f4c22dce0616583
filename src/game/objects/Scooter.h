#pragma once
#include "game/objects/OnScreenHazard.h"

namespace catpack {

// A scooter: its circle collider harms cats (on the cat's side); it goes off only on a cat's box collider,
// then switches off the first box collider on itself or its children. It is also removed once it has fallen
// below y -20.
class Scooter : public OnScreenHazard {
 public:
  static constexpr float kRemoveBelowY = -20;

  Scooter() : OnScreenHazard({"Scooter_Idle", "Scooter_Explosion"}) {}
  static void Describe(cp::Fields& fields);

 protected:
  bool AcceptsContact(const cp::Collider& other) const override;
  void SwitchOffCollider() override;
  bool PastRemovalLimit(cp::Vec3 position) const override;
};

}  // namespace catpack
