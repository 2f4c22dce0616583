#pragma once
#include "platform/physics/Collider.h"

namespace cp {

// A circle; its radius scales with the larger of the object's x and y scale.
class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

  ColliderKind Kind() const override { return ColliderKind::Circle; }
  static void Describe(Fields& fields);
};

}  // namespace cp
