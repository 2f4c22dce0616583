#include "platform/net/ConnectivityProbe.h"

namespace cp {

ConnectivityProbe::ConnectivityProbe(ContinuationQueue& mainThread) : poster(mainThread) {}

ConnectivityProbe::~ConnectivityProbe() = default;

void ConnectivityProbe::Deliver(ResultHandler onResult, int result) {
  poster.Post([onResult = std::move(onResult), result] {
    if (onResult) onResult(result);
  });
}

}  // namespace cp
