#pragma once

namespace catpack {

// Registers MyRemoteConfig, Setup and AttributionStartup under their class names.
void RegisterServicesComponents();

}  // namespace catpack
