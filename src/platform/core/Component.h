#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Routine.h"

namespace cp {

class Collider;
class Object;
class World;
class Component;

// Which engine callbacks a component type overrides, so the engine calls only those.
enum Callback : unsigned {
  kOnFrame = 1u << 0,
  kOnPhysicsStep = 1u << 1,
  kOnAppPause = 1u << 2,
};

// A component type as the engine and the content loader know it.
struct ComponentType {
  std::string name;
  unsigned callbacks = 0;
  // Whether the type is a collider, so code that reads the colliders among an object's components need not
  // cast each one (a cast that compares type names).
  bool collider = false;
};

template <class T>
constexpr unsigned CallbacksOf() {
  unsigned mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= kOnFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) mask |= kOnPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::OnAppPause), void (Component::*)(bool)>) mask |= kOnAppPause;
  return mask;
}

// One ComponentType per C++ type; the registry gives it its content name.
template <class T>
ComponentType& TypeOf() {
  static ComponentType type{typeid(T).name(), CallbacksOf<T>(), std::is_base_of_v<Collider, T>};
  return type;
}

// Behaviour attached to a scene object. The engine calls the callbacks below; see docs/engine.md for when.
class Component {
 public:
  virtual ~Component() = default;

  virtual void OnCreate() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerBegin(Collider& other) {}
  virtual void OnTriggerEnd(Collider& other) {}
  virtual void OnAppPause(bool paused) {}

  // For the platform's own components (colliders, sources, widgets): the object became active or inactive in
  // the scene, or is being destroyed.
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  virtual void OnDestroyed() {}
  virtual void OnEnabledChanged() {}

  Object& GetObject() const { return *object; }
  World& GetWorld() const;
  const ComponentType& Type() const { return *type; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    UpdateLive();
    OnEnabledChanged();
  }
  // Enabled, on an object active in the scene, and not being destroyed. Kept up to date as those change, so
  // the engine's callback loops read only the component.
  bool IsLive() const { return live; }

  template <class T>
  T* Get() const;

  // Starts a routine owned by this component's object.
  void StartRoutine(Routine routine);
  // Calls `call` after `gameSeconds` of game time, unless this component's object is destroyed first.
  void Invoke(std::function<void()> call, float gameSeconds);
  template <class C>
  void Invoke(void (C::*method)(), float gameSeconds) {
    Invoke([self = static_cast<C*>(this), method] { (self->*method)(); }, gameSeconds);
  }

 private:
  friend class Object;
  friend class World;
  void UpdateLive();

  // The flags come first, beside the vtable pointer: a callback loop then reads one cache line per component.
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool live = false;
  Object* object = nullptr;
  const ComponentType* type = nullptr;
};

}  // namespace cp
