#pragma once
#include <memory>

#include "platform/core/ContinuationQueue.h"
#include "platform/net/ConnectivityProbe.h"
#include "platform/services/ServiceConfig.h"

namespace cp {

// The connectivity probe of the desktop platform, which each build makes its own way: from the config on the
// desktop (DesktopChoices.cpp), the browser's online flag in the browser (src/web/BrowserChoices.cpp); CMake
// picks the file.
std::unique_ptr<ConnectivityProbe> MakePlatformProbe(ContinuationQueue& mainThread,
                                                     const ConnectivitySettings& settings);

}  // namespace cp
