// The browser's probe asks navigator.onLine and answers in a later frame like any probe; no request is made.
#include <emscripten.h>

#include "app/PlatformChoices.h"

namespace cp {
namespace {

class NavigatorProbe : public ConnectivityProbe {
 public:
  using ConnectivityProbe::ConnectivityProbe;

  void Start(ResultHandler onResult) override {
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    Deliver(std::move(onResult), online ? kReachable : kFailed);
  }
};

}  // namespace

// The page may not connect anywhere, so the configured host is not asked.
std::unique_ptr<ConnectivityProbe> MakePlatformProbe(ContinuationQueue& mainThread,
                                                     const ConnectivitySettings&) {
  return std::make_unique<NavigatorProbe>(mainThread);
}

}  // namespace cp
