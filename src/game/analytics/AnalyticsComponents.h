#pragma once

namespace catpack {

// Registers MyRemoteConfig and AttributionStartup under their class names.
void RegisterAnalyticsComponents();

}  // namespace catpack
