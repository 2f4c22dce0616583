#pragma once
#include "platform/core/Component.h"

namespace cp {
class Collider;
}

namespace catpack {

// The warning sign ahead of a charging hazard: it goes when a drone or a scooter reaches it.
class WarningSign : public cp::Component {
 public:
  void OnTriggerBegin(cp::Collider& other) override;
};

}  // namespace catpack
