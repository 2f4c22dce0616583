#include "game/GameComponents.h"

#include "game/tutorial/TutorialComponents.h"

namespace catpack {

void RegisterGameComponents() {
  // One line per area: its Register<Area>Components().
  RegisterTutorialComponents();
}

}  // namespace catpack
