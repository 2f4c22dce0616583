#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/InlineFunction.h"

namespace cp {

// Hands continuations from worker threads to the main thread. Any thread may Post; the world drains its
// queue once per frame on the main thread (frame step 3), so every continuation runs in a later frame than
// the one that started the work. Continuations still queued when the queue goes are dropped.
//
// A continuation is kept inline and the queue has room reserved, so that posting one takes no heap memory.
class ContinuationQueue {
 public:
  using Continuation = InlineFunction<void(), 224>;
  static constexpr std::size_t kRoom = 32;  // continuations waiting for one drain, before the queue grows

  ContinuationQueue();
  ContinuationQueue(const ContinuationQueue&) = delete;
  ContinuationQueue& operator=(const ContinuationQueue&) = delete;

  void Post(Continuation continuation);
  // Runs everything posted so far, on the calling (main) thread. Returns how many ran.
  int Drain();

 private:
  std::mutex mutex;
  std::vector<Continuation> queue;
  std::vector<Continuation> running;
};

// How a service posts its continuations: through its own poster, which it holds for as long as it lives.
// Continuations still queued when the poster is destroyed are dropped at the drain, so a continuation may
// capture the service itself. Post is safe from any thread while the poster exists; the queue must outlive
// the poster.
class ContinuationPoster {
 public:
  // What a service posts: room for the service's own captures, inside the queue's continuation.
  using Continuation = InlineFunction<void(), 192>;

  explicit ContinuationPoster(ContinuationQueue& queue);
  ~ContinuationPoster();
  ContinuationPoster(const ContinuationPoster&) = delete;
  ContinuationPoster& operator=(const ContinuationPoster&) = delete;

  void Post(Continuation continuation) const;

 private:
  ContinuationQueue& queue;
  std::shared_ptr<std::atomic<bool>> alive;
};

}  // namespace cp
