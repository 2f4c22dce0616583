#include "game/GameComponents.h"

#include "game/tutorial/TutorialComponents.h"
#include "game/ui/FlowComponents.h"
#include "services/ServicesComponents.h"

namespace catpack {

void RegisterGameComponents() {
  // One line per area: its Register<Area>Components().
  RegisterFlowComponents();
  RegisterServicesComponents();
  RegisterTutorialComponents();
}

}  // namespace catpack
