#pragma once
#include "platform/net/ConnectivityProbe.h"

namespace cp {

// A probe that answers with a configured result at the next drain: headless runs and tests.
class ScriptedConnectivityProbe : public ConnectivityProbe {
 public:
  explicit ScriptedConnectivityProbe(ContinuationQueue& mainThread, int result = kReachable)
      : ConnectivityProbe(mainThread), result(result) {}

  void SetResult(int value) { result = value; }
  int StartCount() const { return startCount; }

  void Start(ResultHandler onResult) override;

 private:
  int result;
  int startCount = 0;
};

}  // namespace cp
