// The browser build has no threads: a posted task runs at once on the calling (main) thread. Its
// continuations still go through the world's continuation queue, so they run in a later frame, as with a
// real worker.
#include "platform/services/WorkerThread.h"

namespace cp {

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() = default;

void WorkerThread::Post(std::function<void()> task) {
  task();
}

void WorkerThread::WaitIdle() {}

void WorkerThread::Run() {}

}  // namespace cp
