#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace cp {

class Fields;
class PhysicsWorld;

// A moving body: dynamic (gravity, velocity, pushed by solid contacts) or kinematic (moved by code and
// tweens, or by a velocity code sets; no gravity, not pushed). Colliders on its object and on children
// without a nearer body belong to it. Code may move its object by transform at any time: the body follows on
// the next physics step. The public fields take effect on the next physics step.
class RigidBody final : public Component {
 public:
  ~RigidBody() override;

  bool isKinematic = false;
  float gravityScale = 1;
  bool freezeRotation = false;
  float mass = 1;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Switches at once. A body that becomes kinematic stops: its velocity is cleared.
  void SetKinematic(bool kinematic);

  void OnCreate() override;
  void OnDestroyed() override;
  static void Describe(Fields& fields);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics = nullptr;
  int slot = -1;
  Vec2 pendingVelocity;  // until the body exists
};

}  // namespace cp
