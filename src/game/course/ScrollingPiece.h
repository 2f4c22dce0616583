#pragma once

#include "platform/core/Component.h"

namespace catpack {

class GameSettings;

// A course piece that moves left at the run speed and removes itself (with its children) once its world x
// is below its removal point. Ground and DeadTrigger differ only in that point.
class ScrollingPiece : public cp::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

 protected:
  explicit ScrollingPiece(float removeBelowX) : removeBelowX(removeBelowX) {}

  GameSettings* gameSettings = nullptr;

 private:
  float removeBelowX;
};

}  // namespace catpack
