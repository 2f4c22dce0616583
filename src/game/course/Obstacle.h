#pragma once

#include "platform/core/Component.h"

namespace cp {
class Text;
}

namespace catpack {

class GameSettings;

// Keeps the "HitText" label showing the cat-box hit counter, refreshed every physics step.
class Obstacle : public cp::Component {
 public:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  cp::Text* hitText = nullptr;
  GameSettings* gameSettings = nullptr;
};

}  // namespace catpack
