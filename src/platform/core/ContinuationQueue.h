#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace cp {

// Hands continuations from worker threads to the main thread. Any thread may Post; the world drains its
// queue once per frame on the main thread (frame step 3), so every continuation runs in a later frame than
// the one that started the work. Continuations still queued when the queue goes are dropped.
class ContinuationQueue {
 public:
  ContinuationQueue() = default;
  ContinuationQueue(const ContinuationQueue&) = delete;
  ContinuationQueue& operator=(const ContinuationQueue&) = delete;

  void Post(std::function<void()> continuation);
  // Runs everything posted so far, on the calling (main) thread. Returns how many ran.
  int Drain();

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> queue;
  std::vector<std::function<void()>> running;
};

// How a service posts its continuations: through its own poster, which it holds for as long as it lives.
// Continuations still queued when the poster is destroyed are dropped at the drain, so a continuation may
// capture the service itself. Post is safe from any thread while the poster exists; the queue must outlive
// the poster.
class ContinuationPoster {
 public:
  explicit ContinuationPoster(ContinuationQueue& queue);
  ~ContinuationPoster();
  ContinuationPoster(const ContinuationPoster&) = delete;
  ContinuationPoster& operator=(const ContinuationPoster&) = delete;

  void Post(std::function<void()> continuation) const;

 private:
  ContinuationQueue& queue;
  std::shared_ptr<std::atomic<bool>> alive;
};

}  // namespace cp
