#pragma once

#include "platform/core/Component.h"

namespace cp {
class Collider;
class Fields;
}  // namespace cp

namespace catpack {

class SpawnAssets;

// A background decoration: scrolls like a parallax layer, is removed once its x is below -35, and when it
// meets the "Spawn" marker asks the spawner for the next decoration.
class Asset : public cp::Component {
 public:
  static constexpr float kRemoveBelowX = -35;

  static void Describe(cp::Fields& fields);

  float depth = 1;

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerBegin(cp::Collider& other) override;

 private:
  SpawnAssets* spawnAssets = nullptr;
};

}  // namespace catpack
