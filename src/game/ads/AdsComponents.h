#pragma once

namespace catpack {

// Registers Setup under its class name.
void RegisterAdsComponents();

}  // namespace catpack
