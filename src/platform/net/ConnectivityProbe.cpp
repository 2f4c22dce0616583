#include "platform/net/ConnectivityProbe.h"

#include "platform/core/MainThread.h"

namespace cp {

ConnectivityProbe::ConnectivityProbe() : alive(std::make_shared<std::atomic<bool>>(true)) {}

ConnectivityProbe::~ConnectivityProbe() {
  alive->store(false);
}

void ConnectivityProbe::Deliver(ResultHandler onResult, int result) {
  MainThread::Instance().Post([alive = alive, onResult = std::move(onResult), result] {
    if (alive->load() && onResult) onResult(result);
  });
}

}  // namespace cp
