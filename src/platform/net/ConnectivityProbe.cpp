/*
 * Posts the handler and its result through the poster, so that the handler runs when the
 * main-thread queue drains.
 */
#include "platform/net/ConnectivityProbe.h"

namespace cp {

ConnectivityProbe::ConnectivityProbe(ContinuationQueue& mainThread) : poster(mainThread) {}

ConnectivityProbe::~ConnectivityProbe() = default;

void ConnectivityProbe::Deliver(ResultHandler onResult, int result) {
  poster.Post([onResult = std::move(onResult), result]() mutable {
    if (onResult) onResult(result);
  });
}

}  // namespace cp
