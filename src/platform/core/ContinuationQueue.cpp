#include "platform/core/ContinuationQueue.h"

namespace cp {

void ContinuationQueue::Post(std::function<void()> continuation) {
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

void ContinuationPoster::Post(std::function<void()> continuation) const {
  queue.Post([alive = alive, continuation = std::move(continuation)] {
    if (alive->load()) continuation();
  });
}

}  // namespace cp
