#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cp {

// One background thread that runs posted tasks in order. The destructor runs every task already posted,
// then joins.
class WorkerThread {
 public:
  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> task);
  // Blocks until every task posted before the call has run.
  void WaitIdle();

 private:
  void Run();

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> tasks;
  // The browser build's worker runs each task at once and reads neither.
  [[maybe_unused]] bool busy = false;
  [[maybe_unused]] bool stopping = false;
  std::thread thread;  // last, so it starts after everything it uses exists
};

}  // namespace cp
