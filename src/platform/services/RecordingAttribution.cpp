/*
 * Counts start attempts, failed ones included, and drops events until one succeeds; a later start
 * cannot undo that.
 */
#include "platform/services/RecordingAttribution.h"

namespace cp {

bool RecordingAttribution::Start(const AttributionSettings&) {
  ++startCalls;
  started = started || startResult;
  return started;
}

void RecordingAttribution::TrackEvent(const AttributionEvent& event) {
  if (!started) return;
  tokens.push_back(event.token);
  if (sink) sink(event.token);
}

}  // namespace cp
