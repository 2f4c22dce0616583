/*
 * Posting threads and one loop share a queue under a mutex; the loop takes tasks from the front
 * and runs each with the lock released.
 */
#include "platform/services/WorkerThread.h"

namespace cp {

WorkerThread::WorkerThread() : thread([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  thread.join();
}

void WorkerThread::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
  }
  wake.notify_one();
}

void WorkerThread::WaitIdle() {
  std::unique_lock lock(mutex);
  idle.wait(lock, [this] { return tasks.empty() && !busy; });
}

void WorkerThread::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !tasks.empty(); });
    if (tasks.empty()) return;  // stopping, and nothing left to run
    auto task = std::move(tasks.front());
    tasks.pop_front();
    busy = true;
    // Released so that Post never waits for a running task and a task may itself post; busy covers
    // this gap for WaitIdle.
    lock.unlock();
    task();
    lock.lock();
    busy = false;
    if (tasks.empty()) idle.notify_all();
  }
}

}  // namespace cp
