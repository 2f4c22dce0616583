#include "game/GameComponents.h"

namespace catpack {

void RegisterGameComponents() {
  // One line per area: its Register<Area>Components().
}

}  // namespace catpack
