#pragma once
#include "platform/core/ContinuationQueue.h"
#include "platform/core/InlineFunction.h"

namespace cp {

// Asks whether the network is reachable. The answer always comes on the main thread, from a later drain of
// the queue given at construction, never from inside Start: 0 when reachable, one of the non-zero codes
// otherwise.
// Answers still on their way when the probe is destroyed are dropped.
class ConnectivityProbe {
 public:
  // Kept inline, so that a check takes no heap memory on its way to the answer.
  using ResultHandler = InlineFunction<void(int result), 64>;

  static constexpr int kReachable = 0;
  static constexpr int kDisabled = 1;    // no host configured
  static constexpr int kUnresolved = 2;  // the host name gave no address
  static constexpr int kRefused = 3;     // the host answered but nothing listens there
  static constexpr int kTimedOut = 4;
  static constexpr int kFailed = 5;  // any other socket error

  explicit ConnectivityProbe(ContinuationQueue& mainThread);
  virtual ~ConnectivityProbe();
  ConnectivityProbe(const ConnectivityProbe&) = delete;
  ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

  virtual void Start(ResultHandler onResult) = 0;

 protected:
  // Hands the result to the main thread. Safe to call from any thread while the probe exists.
  void Deliver(ResultHandler onResult, int result);

 private:
  ContinuationPoster poster;
};

}  // namespace cp
