/*
 * Lists the drone's scene fields and switches off its own box collider when the shared hazard code
 * asks.
 */
#include "game/objects/Drone.h"

#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider.h"

namespace catpack {

void Drone::Describe(cp::Fields& fields) {
  DescribeCommon(fields);
  fields.Add("sfxIsPlaying", &Drone::sfxIsPlaying);
}

void Drone::SwitchOffCollider() {
  if (auto* box = Get<cp::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace catpack
