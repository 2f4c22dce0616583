#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace cp {

class Fields;
class PhysicsWorld;
class RigidBody;

enum class ColliderKind { Box, Circle };

// A collision shape on a scene object. It belongs to the nearest RigidBody on its object or a parent;
// without one it is static and follows its object's transform every physics step. Offset and extents scale
// with the object's lossy scale; changes of the public fields take effect on the next physics step. The
// layer is the object's layer. Switch a collider off with SetEnabled(false).
class Collider : public Component {
 public:
  ~Collider() override;

  Vec2 offset;
  // A trigger reports contacts (OnTriggerBegin/OnTriggerEnd) and never pushes anything.
  bool isTrigger = false;

  // The exact shape kind, for code that reacts only to one kind of collider.
  virtual ColliderKind Kind() const = 0;
  // The nearest RigidBody on this object or a parent, or null for a static collider.
  RigidBody* AttachedRigidBody() const;
  // `component` as a collider, or null; told from its type record.
  static const Collider* Of(const Component& component) {
    return component.Type().collider ? static_cast<const Collider*>(&component) : nullptr;
  }

  void OnCreate() override;
  void OnDestroyed() override;

 protected:
  static void DescribeCommon(Fields& fields);

 private:
  friend class PhysicsWorld;
  PhysicsWorld* physics = nullptr;
  int slot = -1;
};

}  // namespace cp
