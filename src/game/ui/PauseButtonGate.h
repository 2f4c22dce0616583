#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace cp {
class Fields;
class Object;
}  // namespace cp

namespace catpack {

// One panel at a time: the pause button is hidden while any of the run's own panels (revive, get-ready,
// game over) is on screen, so pausing cannot open the pause panel over them. It shows again as soon as none
// is; before a panel shows, pausing works as always.
class PauseButtonGate : public cp::Component {
 public:
  cp::Object* pauseButton = nullptr;
  std::vector<cp::Object*> panels;

  static void Describe(cp::Fields& fields);
  void OnFrame() override;
};

}  // namespace catpack
