#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace cp {
class Fields;
class Object;
}  // namespace cp

namespace catpack {

// One panel at a time: the pause button is hidden while any of the run's own panels (revive, get-ready,
// game over) is on screen, so pausing cannot open the pause panel over them. Before a panel shows, pausing
// works as always.
//
// The code that shows or hides one of those panels tells the gate at once, so the button goes in the same
// step as the panel comes up and is back as soon as the last one goes: no frame offers both, and a press
// between two frames (a scripted click, the desktop's Escape) never finds the button beside a panel.
class PauseButtonGate : public cp::Component {
 public:
  cp::Object* pauseButton = nullptr;
  std::vector<cp::Object*> panels;

  static void Describe(cp::Fields& fields);
  // One of `panels` was shown or hidden.
  void PanelsChanged();
};

}  // namespace catpack
