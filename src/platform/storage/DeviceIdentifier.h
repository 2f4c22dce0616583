#pragma once
#include <string>

namespace cp {

// The device's unique identifier as the platform reports it; every platform provides one to its world.
struct DeviceIdentifier {
  std::string id;
};

}  // namespace cp
