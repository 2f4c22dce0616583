/*
 * Checks that physics components and their fields can be found by name in the registry, that a
 * write through a registered field reaches the component, and that the collider lookup turns down
 * other components.
 */
#include <gtest/gtest.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/RigidBody.h"

namespace cp {
namespace {

TEST(PhysicsRegistrationTest, ContentCanNameTheComponentsAndTheirFields) {
  // Fills the shared registry, so it has to run before the lookups below.
  RegisterPhysicsComponents();
  const struct {
    const char* type;
    std::vector<const char*> fields;
  } cases[] = {
      {"RigidBody", {"isKinematic", "gravityScale", "freezeRotation", "mass"}},
      {"BoxCollider", {"offset", "isTrigger", "size"}},
      {"CircleCollider", {"offset", "isTrigger", "radius"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const auto* entry = ComponentRegistry::Instance().Find(c.type);
    // Stops the test here, because the next line dereferences the entry.
    ASSERT_NE(entry, nullptr);
    for (const char* field : c.fields) EXPECT_NE(entry->fields.Find(field), nullptr) << field;
  }
  // A field set through the registry lands in the component.
  const auto* box = ComponentRegistry::Instance().Find("BoxCollider");
  // The field's address comes back untyped, so the cast to Vec2 below has to match the declared
  // type of size.
  auto made = box->make();
  *static_cast<Vec2*>(box->fields.Find("size")->AddressIn(*made)) = {2, 3};
  EXPECT_EQ(static_cast<BoxCollider&>(*made).size, Vec2(2, 3));
}

// Code that reads the colliders among an object's components tells them by their type record.
TEST(PhysicsRegistrationTest, ColliderOfTellsCollidersFromOtherComponents) {
  World world;
  Object& object = world.NewObject("Mixed");
  const Component& body = object.Add<RigidBody>();
  const Component& box = object.Add<BoxCollider>();
  const Component& circle = object.Add<CircleCollider>();
  EXPECT_EQ(Collider::Of(body), nullptr);
  // Comparing addresses shows that the very same component comes back.
  EXPECT_EQ(Collider::Of(box), &box);
  EXPECT_EQ(Collider::Of(circle), &circle);
}

}  // namespace
}  // namespace cp
