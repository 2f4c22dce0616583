#pragma once
#include <vector>

#include "platform/core/Component.h"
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
  static void Describe(cp::Fields& fields);

  std::vector<const cp::Template*> catTemplates;
  std::vector<cp::Object*> cloneList;
  std::vector<cp::Object*> cloneListToDestroy;
  cp::Object* shadow = nullptr;
  float paramOfT = 1;
  float delayTimeToSpawn = 0;

  void OnCreate() override;
  void OnFrame() override;

  cp::Routine SpawnOneCat();
  cp::Routine SpawnTwoCats();
  cp::Routine SpawnThreeCats();
  void ReviveCat();
  cp::Routine IsRevied();
};

}  // namespace catpack
