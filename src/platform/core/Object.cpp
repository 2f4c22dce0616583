#include "platform/core/Object.h"

#include <algorithm>
#include <numbers>

#include "platform/core/World.h"

namespace cp {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 Scale(Vec3 v, Vec3 s) {
  return {v.x * s.x, v.y * s.y, v.z * s.z};
}

Vec3 Unscale(Vec3 v, Vec3 s) {
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

Object::Object(World& world, std::string name)
    : name(std::move(name)), world(&world), lifetime(std::make_shared<Lifetime>()) {}

Object::~Object() {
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
    activeInHierarchy = now;
    if (now)
      world->Activated(*this);
    else
      world->Deactivated(*this);
  }
  for (auto* child : children) child->PropagateActive(activeInHierarchy);
}

void Object::RunCreation() {
  // Components added during another's creation are created too, once, in order.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.created) continue;
    component.created = true;
    world->Created(component);
    component.OnCreate();
    if (!activeInHierarchy || destroying) return;
  }
}

Vec3 Object::Position() const {
  return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Object::SetPosition(Vec3 world) {
  localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Object::Rotation() const {
  return parent ? parent->Rotation() + localRotation : localRotation;
}

Vec3 Object::LossyScale() const {
  return parent ? Scale(parent->LossyScale(), localScale) : localScale;
}

Vec3 Object::TransformPoint(Vec3 local) const {
  return Position() + Rotate(Scale(local, LossyScale()), Rotation());
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  return Unscale(Rotate(world - Position(), -Rotation()), LossyScale());
}

void Object::Translate(Vec3 delta) {
  SetPosition(Position() + Rotate(delta, Rotation()));
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
  if (newParent == parent) return;
  const Vec3 world = Position();
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) parent->children.push_back(this);
  if (keepWorldPosition) SetPosition(world);
  if (adopted) PropagateActive(parent ? parent->activeInHierarchy : true);
}

Object* Object::Child(std::string_view childName) const {
  for (auto* child : children)
    if (child->name == childName) return child;
  return nullptr;
}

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
  component->object = this;
  component->type = &type;
  Component& added = *component;
  components.push_back(std::move(component));
  if (adopted && activeInHierarchy && !destroying) {
    added.created = true;
    world->Created(added);
    added.OnCreate();
    if (activeInHierarchy) added.OnActivated();
  }
  return added;
}

void Object::StartRoutine(Routine routine) {
  world->StartRoutine(*this, std::move(routine));
}

}  // namespace cp
