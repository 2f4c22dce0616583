/*
 * Holds the one shared registry, created at the first call.
 */
#include "platform/content/ComponentRegistry.h"

namespace cp {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

}  // namespace cp
