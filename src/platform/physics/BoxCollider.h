#pragma once
#include "platform/physics/Collider.h"

namespace cp {

// An axis-aligned box in its object's frame: `size` is the full width and height before scaling.
class BoxCollider final : public Collider {
 public:
  Vec2 size{1, 1};

  ColliderKind Kind() const override { return ColliderKind::Box; }
  static void Describe(Fields& fields);
};

}  // namespace cp
