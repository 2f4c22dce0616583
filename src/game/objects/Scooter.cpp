/*
 * Adapts the shared hazard rules to the scooter: a contact must pass the box test as well as the
 * base tag test.
 */
#include "game/objects/Scooter.h"

#include "platform/content/Fields.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"

namespace catpack {

void Scooter::Describe(cp::Fields& fields) {
  DescribeCommon(fields);
  fields.Add("sfxIsPlaying", &Scooter::sfxIsPlaying);
}

bool Scooter::AcceptsContact(const cp::Collider& other) const {
  return other.Kind() == cp::ColliderKind::Box && Hazard::AcceptsContact(other);
}

void Scooter::SwitchOffCollider() {
  if (auto* box = GetObject().GetInChildren<cp::BoxCollider>()) box->SetEnabled(false);
}

bool Scooter::PastRemovalLimit(cp::Vec3 position) const {
  // Either limit is enough: at x 0, y -21 the scooter goes, at y -20 exactly it stays.
  return OnScreenHazard::PastRemovalLimit(position) || position.y < kRemoveBelowY;
}

}  // namespace catpack
