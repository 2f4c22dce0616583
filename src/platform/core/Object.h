#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace cp {

class World;

// A scene object: name, tag, layer, active flag, a transform in a parent/child hierarchy, and components.
// Objects are owned by their world; code holds Ref<Object> handles, or raw pointers within a frame.
class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag;
  int layer = 0;

  World& GetWorld() const { return *world; }
  Ref<Object> Handle() { return {this, lifetime}; }
  std::shared_ptr<const Lifetime> LifetimeToken() const { return lifetime; }
  bool Destroying() const { return destroying; }

  // Active flag of this object alone, and whether it and all its parents are active.
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Transform. Rotation is about z, in degrees. World values are derived through the parents.
  Vec3 LocalPosition() const { return localPosition; }
  Vec3 LocalScale() const { return localScale; }
  float LocalRotation() const { return localRotation; }
  void SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
  }
  void SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
  }
  void SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkMoved();
  }

  Vec3 Position() const { return Transform().position; }
  void SetPosition(Vec3 world);
  float Rotation() const { return Transform().rotation; }
  Vec3 LossyScale() const { return Transform().scale; }
  // Moves by `delta` along this object's own axes (rotated by its world rotation).
  void Translate(Vec3 delta);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // The world values at once, for code that needs several of them.
  struct WorldTransform {
    Vec3 position, scale;
    float rotation = 0;
    float cos = 1, sin = 0;  // of the rotation, used when it is not 0
    Vec3 TransformPoint(Vec3 local) const {
      const Vec3 scaled(local.x * scale.x, local.y * scale.y, local.z * scale.z);
      if (rotation == 0) return position + scaled;
      return position + Vec3(scaled.x * cos - scaled.y * sin, scaled.x * sin + scaled.y * cos, scaled.z);
    }
    Vec3 InverseTransformPoint(Vec3 world) const;
  };
  const WorldTransform& Transform() const {
    if (stale) Derive();
    return derived;
  }

  Object* Parent() const { return parent; }
  const std::vector<Object*>& Children() const { return children; }
  void SetParent(Object* newParent, bool keepWorldPosition = true);
  // The direct child with this name (one level only), active or not.
  Object* Child(std::string_view childName) const;
  // Path like "Panel/Button" below this object, direct children first at each level.
  Object* FindPath(std::string_view path) const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component), TypeOf<T>());
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component, const ComponentType& type);
  // The first component of exactly type T, else the first that derives from T.
  template <class T>
  T* Get() const {
    // Comparing type records first keeps the common lookup off dynamic_cast, which compares type names.
    const ComponentType* exact = &TypeOf<T>();
    for (auto& c : components)
      if (c->type == exact) return static_cast<T*>(c.get());
    // Nothing derives from a final type, so only the exact match can be it.
    if constexpr (!std::is_final_v<T>)
      for (auto& c : components)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  T* GetInChildren() const {
    if (auto* own = Get<T>()) return own;
    for (auto* child : children)
      if (auto* found = child->GetInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  void StartRoutine(Routine routine);

 private:
  friend class World;
  void PropagateActive(bool parentActive);
  void RunCreation();
  // The two object flags a component's liveness depends on change only here.
  void SetActiveInHierarchy(bool active);
  void MarkDestroying();

  // The world transform is derived when asked for and kept until this object or a parent moves (its local
  // values or its parent change), so a steady hierarchy derives each object once however often it is asked.
  // A stale object's children are stale too: marking stops at one that already is (or at an object none of
  // whose children was asked about since), and a question about a fresh object costs one test.
  void MarkMoved() {
    if (!stale) MarkSubtreeStale();
  }
  void MarkSubtreeStale();
  // Derives from the parent's world transform, deriving that first if it is stale.
  void Derive() const;

  World* world;
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  float localRotation = 0;
  mutable bool stale = true;
  // Whether a child has derived its transform since this object was last marked stale; if not, every child
  // is stale still and marking need not visit them.
  mutable bool derivedBelow = false;
  mutable WorldTransform derived;
  std::shared_ptr<Lifetime> lifetime;
  Object* parent = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy = false;  // becomes true once the world adopts the object
  bool adopted = false;
  bool destroying = false;
  bool survivesLoads = false;
  long creationOrder = 0;
  int scheduledCount = 0;  // routines, delayed calls and destroys the world holds for this object
};

template <class T>
T* Component::Get() const {
  return object->Get<T>();
}

}  // namespace cp
