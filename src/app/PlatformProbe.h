#pragma once
#include <memory>

#include "platform/net/ConnectivityProbe.h"

namespace cp {

// The connectivity probe of this build: each platform's own source file defines it.
std::unique_ptr<ConnectivityProbe> MakePlatformProbe(ContinuationQueue& mainThread);

}  // namespace cp
