#include "game/GameComponents.h"

#include "game/tutorial/TutorialComponents.h"
#include "services/ServicesComponents.h"

namespace catpack {

void RegisterGameComponents() {
  // One line per area: its Register<Area>Components().
  RegisterServicesComponents();
  RegisterTutorialComponents();
}

}  // namespace catpack
