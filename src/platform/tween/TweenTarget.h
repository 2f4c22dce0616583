#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace cp {

// What a tween moves or scales. Scene objects are reached through a small adapter implementing this, so
// the tween engine needs nothing of the scene graph.
//
// Key() must be stable for the life of the underlying object and equal for every adapter of the same
// object: the one-tween-per-kind rule is kept per key. IsAlive() turns false once the object is gone;
// the tween is then dropped without touching it again.
class TweenTarget {
 public:
  virtual ~TweenTarget() = default;

  virtual std::uint64_t Key() const = 0;
  virtual bool IsAlive() const = 0;

  virtual Vec3 GetScale() const = 0;
  virtual void SetScale(Vec3 scale) = 0;
  // World-space position.
  virtual Vec3 GetPosition() const = 0;
  virtual void SetPosition(Vec3 position) = 0;
};

}  // namespace cp
