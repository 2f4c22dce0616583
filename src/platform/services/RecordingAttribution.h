#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Attribution.h"

namespace cp {

// Attribution for headless runs and tests: Start gives the scripted result, tracked tokens are kept in order
// and handed to an optional sink.
class RecordingAttribution : public Attribution {
 public:
  using Sink = std::function<void(const std::string& token)>;

  explicit RecordingAttribution(bool startResult = true, Sink sink = {})
      : startResult(startResult), sink(std::move(sink)) {}

  bool Start(const AttributionSettings& settings) override;
  bool IsStarted() const override { return started; }
  void TrackEvent(const AttributionEvent& event) override;

  int StartCalls() const { return startCalls; }
  const std::vector<std::string>& Tokens() const { return tokens; }

 private:
  bool startResult;
  Sink sink;
  bool started = false;
  int startCalls = 0;
  std::vector<std::string> tokens;
};

}  // namespace cp
