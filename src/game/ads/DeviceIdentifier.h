#pragma once
#include <string>

namespace catpack {

// The device's unique identifier as the platform reports it; the frontend provides it to the world
// (world.Provide(deviceIdentifier)) before the first scene is built.
struct DeviceIdentifier {
  std::string id;
};

}  // namespace catpack
