#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace cp {
class Fields;
class Template;
}  // namespace cp

namespace catpack {

// The background decoration spawner on "BG_SpawnAssets": one decoration at creation, then one more
// 3 to 6 s of game time after each call of SpawnAfterRandomSeconds.
class SpawnAssets : public cp::Component {
 public:
  static constexpr float kMinDelay = 3;
  static constexpr float kMaxDelay = 6;

  static void Describe(cp::Fields& fields);

  std::vector<const cp::Template*> listAssets;

  void OnCreate() override;
  // Schedules one Spawn after a random delay; every call schedules its own.
  void SpawnAfterRandomSeconds();

 private:
  // A random decoration at the spawner's position and rotation, with no parent.
  void Spawn();
};

}  // namespace catpack
