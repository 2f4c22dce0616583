#pragma once
#include <memory>

namespace cp {

// Shared between an object and every handle to it; cleared when the object's destroy takes effect.
struct Lifetime {
  bool alive = true;
};

// A weak handle to an object or component: reports gone once the object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target, std::shared_ptr<const Lifetime> lifetime) : target(target), lifetime(std::move(lifetime)) {}

  T* Get() const { return Alive() ? target : nullptr; }
  bool Alive() const { return target && lifetime && lifetime->alive; }
  explicit operator bool() const { return Alive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.target == b.target; }

 private:
  T* target = nullptr;
  std::shared_ptr<const Lifetime> lifetime;
};

}  // namespace cp
