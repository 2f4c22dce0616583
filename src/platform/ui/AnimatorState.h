#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Easing.h"

namespace cp {

class Fields;

// One state of the Animator on the same object. Setting `trigger` on the animator enters the state; a
// state that moves eases its object to `position` over `duration` seconds of the animator's time: the
// anchored position of a UI object, else the local position (x, y).
class AnimatorState : public Component {
 public:
  std::string name;
  std::string trigger;
  bool move = false;
  Vec2 position;
  float duration = 0.5f;
  Ease ease = Ease::InOutSine;

  static void Describe(Fields& fields);
};

}  // namespace cp
