/*
 * Posting appends under the mutex, while a drain swaps the two vectors and runs the batch
 * unlocked, so a continuation may itself post; what it posts waits for the next drain.
 */
#include "platform/core/ContinuationQueue.h"

namespace cp {

ContinuationQueue::ContinuationQueue() {
  queue.reserve(kRoom);
  running.reserve(kRoom);
}

void ContinuationQueue::Post(Continuation continuation) {
  std::lock_guard lock(mutex);
  queue.push_back(std::move(continuation));
}

int ContinuationQueue::Drain() {
  {
    std::lock_guard lock(mutex);
    running.swap(queue);
  }
  int count = int(running.size());
  for (auto& continuation : running) continuation();
  running.clear();
  return count;
}

ContinuationPoster::ContinuationPoster(ContinuationQueue& queue)
    : queue(queue), alive(std::make_shared<std::atomic<bool>>(true)) {}

ContinuationPoster::~ContinuationPoster() {
  alive->store(false);
}

void ContinuationPoster::Post(Continuation continuation) const {
  // The wrapper holds its own share of the flag, so it can still read it once the poster is gone.
  queue.Post([alive = alive, continuation = std::move(continuation)]() mutable {
    if (alive->load()) continuation();
  });
}

}  // namespace cp
