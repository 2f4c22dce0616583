#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace cp {
class Collider;
class Fields;
class Object;
}  // namespace cp

namespace catpack {

class PlayerController;
class PlayerManager;

// A trigger zone that holds back the last cat of the pack: a cat's box collider entering it stops that
// cat's forward run, one leaving it gives the cat the lead's pace again.
class Square : public cp::Component {
 public:
  static constexpr float kReleasedSpeed = 3;

  PlayerController* player = nullptr;  // the last cat of the pack, refreshed every frame
  PlayerManager* playerManager = nullptr;

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerBegin(cp::Collider& other) override;
  void OnTriggerEnd(cp::Collider& other) override;

 private:
  static bool IsCatBox(const cp::Collider& other);
  void SetSpeed(float speed);

  cp::Ref<cp::Object> playerObject;  // keeps `player` safe once that cat is destroyed
};

}  // namespace catpack
