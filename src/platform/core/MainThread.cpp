/*
 * Continuations are queued under the mutex but run outside it, so one may post another without
 * deadlock; that one waits for the next drain.
 */
#include "platform/core/MainThread.h"

namespace cp {

MainThread& MainThread::Instance() {
  static MainThread instance;
  return instance;
}

void MainThread::Post(std::function<void()> continuation) {
  std::lock_guard lock(mutex);
  queue.push_back(std::move(continuation));
}

int MainThread::Drain() {
  {
    std::lock_guard lock(mutex);
    running.swap(queue);
  }
  int count = int(running.size());
  for (auto& continuation : running) continuation();
  running.clear();
  return count;
}

}  // namespace cp
