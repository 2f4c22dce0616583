/*
 * Destroys its own object on trigger contact with an object tagged "Drone" or "Scooter"; other
 * tags are ignored.
 */
#include "game/player/WarningSign.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace catpack {

void WarningSign::OnTriggerBegin(cp::Collider& other) {
  const std::string& tag = other.GetObject().tag;
  if (tag == "Drone" || tag == "Scooter") GetWorld().Destroy(GetObject());
}

}  // namespace catpack
