#pragma once
#include "platform/core/Component.h"

namespace catpack {

// Starts the attribution service once per app run, at its creation, with the settings of the services
// config, and records in MyRemoteConfig::isInitAttributionSuccess that it runs. Survives scene loads; it
// must be in the first scene so that it is created before the first frames of MyRemoteConfig and Setup.
class AttributionStartup : public cp::Component {
 public:
  void OnCreate() override;
};

}  // namespace catpack
