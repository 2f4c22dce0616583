/*
 * Gives physics tests a world stepped by hand, with builders for objects, colliders and bodies.
 * Objects made by Thing carry a logger that writes contact events to one shared list. A test
 * builds its scene, calls Frames so that contacts form, then takes the log.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace cp::testing {

constexpr float kFrame = 1.0f / 60.0f;

// Writes "<this object>+<other object>(box|circle)" on a begin and "-" in place of "+" on an end.
struct ContactLog : Component {
  // Has to be set before the first contact, since Write uses it unchecked; Thing does so.
  std::vector<std::string>* log = nullptr;
  void OnTriggerBegin(Collider& other) override { Write('+', other); }
  void OnTriggerEnd(Collider& other) override { Write('-', other); }
  void Write(char sign, Collider& other) {
    const char* kind = other.Kind() == ColliderKind::Box ? "(box)" : "(circle)";
    log->push_back(GetObject().name + sign + other.GetObject().name + kind);
  }
};

// A world with physics, and builders for the small scenes of the tests.
class PhysicsTestWorld {
 public:
  World world;
  // Declared after world, which it is built from and must not outlive.
  PhysicsWorld physics{world};
  std::vector<std::string> log;

  PhysicsTestWorld() { physics.SetGravity({0, -10}); }

  Object& Thing(const std::string& name, Vec2 position, Object* parent = nullptr) {
    Object& object = world.NewObject(name, parent);
    object.SetLocalPosition(Vec3(position));
    object.Add<ContactLog>().log = &log;
    return object;
  }
  BoxCollider& Box(Object& object, Vec2 size, bool trigger = false) {
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  CircleCollider& Circle(Object& object, float radius, bool trigger = false) {
    auto& circle = object.Add<CircleCollider>();
    circle.radius = radius;
    circle.isTrigger = trigger;
    return circle;
  }
  RigidBody& Body(Object& object, bool kinematic = false) {
    auto& body = object.Add<RigidBody>();
    body.isKinematic = kinematic;
    // Keeps boxes upright, so positions can be worked out from sizes alone.
    body.freezeRotation = true;
    return body;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Leaves the log empty, so the next call returns only newer events.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

}  // namespace cp::testing
