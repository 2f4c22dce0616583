/*
 * Keeps a scene object's transform, active state and components in step as the hierarchy changes.
 * World transforms are cached: a move marks the object and its derived children stale, and the
 * next read derives them again through the parents. Active state is pushed down to the children
 * instead, and only once the object is adopted.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <numbers>

#include "platform/core/World.h"

namespace cp {
namespace {

Vec3 Rotate(Vec3 v, float c, float s) {
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  return Rotate(v, std::cos(radians), std::sin(radians));
}

Vec3 Scale(Vec3 v, Vec3 s) {
  return {v.x * s.x, v.y * s.y, v.z * s.z};
}

Vec3 Unscale(Vec3 v, Vec3 s) {
  // A zero scale cannot be undone, so that axis gives 0 instead of an infinity or NaN.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

Object::Object(World& world, std::string name)
    : name(std::move(name)), world(&world), lifetime(std::make_shared<Lifetime>()) {}

Object::~Object() {
  // The record is shared, so whoever still holds it can see that the object is gone.
  lifetime->alive = false;
}

void Object::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  if (adopted) PropagateActive(parent ? parent->activeInHierarchy : true);
}

void Object::PropagateActive(bool parentActive) {
  const bool now = parentActive && activeSelf;
  if (now != activeInHierarchy) {
    SetActiveInHierarchy(now);
    if (now)
      world->Activated(*this);
    else
      world->Deactivated(*this);
  }
  // Passes the flag as it is now, so a change made during the calls above reaches the children.
  for (auto* child : children) child->PropagateActive(activeInHierarchy);
}

void Object::SetActiveInHierarchy(bool active) {
  activeInHierarchy = active;
  for (auto& component : components) component->UpdateLive();
}

void Object::MarkDestroying() {
  destroying = true;
  for (auto& component : components) component->UpdateLive();
}

void Object::RunCreation() {
  // Components added during another's creation are created too, once, in order.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.created) continue;
    // Set before the calls below, so a nested pass cannot create the component twice.
    component.created = true;
    world->Created(component);
    component.OnCreate();
    // If OnCreate deactivated or destroyed the object, the remaining components stay uncreated and
    // a later call can pick them up.
    if (!activeInHierarchy || destroying) return;
  }
}

void Object::MarkSubtreeStale() {
  stale = true;
  if (!derivedBelow) return;
  derivedBelow = false;
  for (auto* child : children) child->MarkMoved();
}

void Object::Derive() const {
  WorldTransform& d = derived;
  if (parent) {
    const WorldTransform& up = parent->Transform();
    // Without this, the parent's next move would skip its children and leave this transform out of
    // date.
    parent->derivedBelow = true;
    // With the parent at (10, 0), turned 90 degrees and scaled by 2, local (1, 0) becomes (2, 0),
    // then (0, 2), then (10, 2).
    d.position = up.TransformPoint(localPosition);
    d.rotation = up.rotation + localRotation;
    d.scale = Scale(up.scale, localScale);
  } else {
    d.position = localPosition;
    d.rotation = localRotation;
    d.scale = localScale;
  }
  // Unturned is the common case: the cosine and sine of a zero of either sign are 1 and that zero.
  if (d.rotation == 0) {
    d.cos = 1;
    d.sin = d.rotation;
  } else {
    const float radians = d.rotation * std::numbers::pi_v<float> / 180.0f;
    d.cos = std::cos(radians);
    d.sin = std::sin(radians);
  }
  stale = false;
}

void Object::SetPosition(Vec3 world) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vec3 Object::TransformPoint(Vec3 local) const {
  return Transform().TransformPoint(local);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  return Transform().InverseTransformPoint(world);
}

// Undoes the steps of TransformPoint in reverse order: position, rotation, then scale.
Vec3 Object::WorldTransform::InverseTransformPoint(Vec3 world) const {
  return Unscale(Rotate(world - position, -rotation), scale);
}

void Object::Translate(Vec3 delta) {
  const WorldTransform& d = Transform();
  // The delta is turned but not scaled: at 90 degrees, (1, 0) moves the object by (0, 1) in the
  // world whatever its scale.
  const Vec3 world = d.position + Rotate(delta, d.rotation);
  // Deriving this object's transform has brought the parents' up to date too.
  SetLocalPosition(parent ? parent->derived.InverseTransformPoint(world) : world);
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
  if (newParent == parent) return;
  // Read before the parent changes, since afterwards it would be derived through the new one.
  const Vec3 world = Position();
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  MarkMoved();
  ++GetWorld().hierarchyVersion;
  if (parent) parent->children.push_back(this);
  // Only the position is kept; local rotation and scale stay, so their world values follow the new
  // parent.
  if (keepWorldPosition) SetPosition(world);
  if (adopted) PropagateActive(parent ? parent->activeInHierarchy : true);
}

Object* Object::Child(std::string_view childName) const {
  for (auto* child : children)
    if (child->name == childName) return child;
  return nullptr;
}

// An empty path gives this object itself. Each level takes the first child of that name and does
// not go back to try a namesake.
Object* Object::FindPath(std::string_view path) const {
  const Object* current = this;
  while (current && !path.empty()) {
    const auto slash = path.find('/');
    current = current->Child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(current);
}

Component& Object::AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
  // UpdateLive reads the object, so this must be set first.
  component->object = this;
  component->type = &type;
  component->UpdateLive();
  Component& added = *component;
  components.push_back(std::move(component));
  ++GetWorld().hierarchyVersion;
  // On an object not yet adopted or not active, the component is only stored, and creation is left
  // to RunCreation.
  if (adopted && activeInHierarchy && !destroying) {
    added.created = true;
    world->Created(added);
    added.OnCreate();
    // Tested again because OnCreate may have deactivated the object.
    if (activeInHierarchy) added.OnActivated();
  }
  return added;
}

void Object::StartRoutine(Routine routine) {
  world->StartRoutine(*this, std::move(routine));
}

}  // namespace cp
