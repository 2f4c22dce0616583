#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace cp {

template <typename Signature, std::size_t Capacity>
class InlineFunction;

// A callable kept in `Capacity` bytes of its own: like std::function, but a callable that does not fit is
// refused at compile time instead of being put on the heap. For work queued at a steady rate.
template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;
  template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction>>>
  InlineFunction(F&& f) {  // NOLINT: converts like std::function
    using Stored = std::decay_t<F>;
    static_assert(sizeof(Stored) <= Capacity, "the callable does not fit: give the queue more room");
    static_assert(alignof(Stored) <= alignof(std::max_align_t));
    new (storage) Stored(std::forward<F>(f));
    ops = &kOps<Stored>;
  }
  InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return ops != nullptr; }
  R operator()(Args... args) { return ops->call(storage, std::forward<Args>(args)...); }

 private:
  struct Ops {
    R (*call)(void*, Args&&...);
    void (*move)(void* from, void* to);  // constructs at `to` and destroys `from`
    void (*destroy)(void*);
  };
  template <typename F>
  static constexpr Ops kOps = {
      [](void* f, Args&&... args) -> R { return (*static_cast<F*>(f))(std::forward<Args>(args)...); },
      [](void* from, void* to) {
        new (to) F(std::move(*static_cast<F*>(from)));
        static_cast<F*>(from)->~F();
      },
      [](void* f) { static_cast<F*>(f)->~F(); },
  };

  void MoveFrom(InlineFunction& other) {
    if (!other.ops) return;
    other.ops->move(other.storage, storage);
    ops = std::exchange(other.ops, nullptr);
  }
  void Reset() {
    if (ops) std::exchange(ops, nullptr)->destroy(storage);
  }

  alignas(std::max_align_t) unsigned char storage[Capacity];
  const Ops* ops = nullptr;
};

}  // namespace cp
