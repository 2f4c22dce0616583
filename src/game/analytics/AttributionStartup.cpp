#include "game/analytics/AttributionStartup.h"

#include "game/analytics/MyRemoteConfig.h"
#include "platform/core/World.h"
#include "platform/services/Attribution.h"
#include "platform/services/ServiceConfig.h"

namespace catpack {

void AttributionStartup::OnCreate() {
  GetWorld().MarkSurvivesLoads(GetObject());
  const auto& config = GetWorld().Service<cp::ServiceConfig>();
  if (config.attributionStartManually) return;
  if (MyRemoteConfig::isInitAttributionSuccess) return;
  // The flag follows the service: a start that failed leaves every service start-up waiting.
  MyRemoteConfig::isInitAttributionSuccess = GetWorld().Service<cp::Attribution>().Start(config.attribution);
}

}  // namespace catpack
