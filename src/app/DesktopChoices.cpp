// The desktop's probe: a TCP connect to the configured host, or, with none, the local test network.
#include "app/PlatformChoices.h"
#include "platform/net/ScriptedConnectivityProbe.h"
#include "platform/net/TcpConnectivityProbe.h"

namespace cp {

// With no host to connect to, every service is a local test one: the network they stand for is reachable.
std::unique_ptr<ConnectivityProbe> MakePlatformProbe(ContinuationQueue& mainThread,
                                                     const ConnectivitySettings& settings) {
  if (settings.host.empty())
    return std::make_unique<ScriptedConnectivityProbe>(mainThread, ConnectivityProbe::kReachable);
  return std::make_unique<TcpConnectivityProbe>(
      mainThread, TcpConnectivityProbe::Config{settings.host, settings.port, settings.timeout});
}

}  // namespace cp
