#pragma once
#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"
#include "platform/core/FramePool.h"

namespace cp {

// What a suspended routine waits for. A wait always ends in a later frame than the one it began in.
struct Wait {
  enum class Kind { Frame, GameSeconds, RealSeconds };
  Kind kind = Kind::Frame;
  double until = 0;    // the clock value (game or real seconds) at which the wait is over
  long fromFrame = 0;  // kPending: `until` still holds the requested seconds
};
inline constexpr long kPending = -1;

// A timed routine: a C++20 coroutine returning Routine, started with StartRoutine. Its body runs at once up
// to its first co_await, then resumes each frame its wait is over.
//   Routine Component::Blink() { co_await WaitGameSeconds(0.5f); ...; co_await NextFrame(); }
class Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) { FramePool::Free(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle) handle.destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle, {}); }

 private:
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

// The awaitables. The scheduler fills in the clock values when the routine suspends.
struct WaitAwaiter {
  Wait::Kind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  // Records the request; the scheduler turns it into clock values once the routine has suspended.
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {kind, double(seconds), kPending};
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter WaitGameSeconds(float seconds) {
  return {Wait::Kind::GameSeconds, seconds};
}
inline WaitAwaiter WaitRealSeconds(float seconds) {
  return {Wait::Kind::RealSeconds, seconds};
}
inline WaitAwaiter NextFrame() {
  return {Wait::Kind::Frame, 0};
}

}  // namespace cp
