#pragma once
#include <memory>

#include "platform/core/ContinuationQueue.h"
#include "platform/net/ConnectivityProbe.h"

namespace cp {

// The connectivity probe of the desktop platform, which each build makes its own way: a TCP connect on the
// desktop (DesktopChoices.cpp), the browser's online flag in the browser (src/web/BrowserChoices.cpp); CMake
// picks the file.
std::unique_ptr<ConnectivityProbe> MakePlatformProbe(ContinuationQueue& mainThread);

}  // namespace cp
