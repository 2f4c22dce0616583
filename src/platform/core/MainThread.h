#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace cp {

// Hands continuations from worker threads to the main thread. Workers Post; the engine drains the queue once
// per frame on the main thread, so every continuation runs in a later frame than the one that started the
// work.
class MainThread {
 public:
  static MainThread& Instance();

  void Post(std::function<void()> continuation);
  // Runs everything posted so far, on the calling (main) thread. Returns how many ran.
  int Drain();

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> queue;
  std::vector<std::function<void()>> running;
};

}  // namespace cp
