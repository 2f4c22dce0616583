// The desktop's probe: a TCP connect (the shipped default names no host, so it answers "disabled").
#include "app/PlatformChoices.h"
#include "platform/net/TcpConnectivityProbe.h"

namespace cp {

std::unique_ptr<ConnectivityProbe> MakePlatformProbe(ContinuationQueue& mainThread) {
  return std::make_unique<TcpConnectivityProbe>(mainThread, TcpConnectivityProbe::Config{});
}

}  // namespace cp
