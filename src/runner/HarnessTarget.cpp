/*
 * Puts a scenario's starting state into the harness: settings go to its platform, field overrides
 * to its content library, which other harnesses may share.
 */
#include "runner/HarnessTarget.h"

namespace catpack {

void HarnessTarget::SeedSetting(const std::string& key, cp::StoredValue value) {
  harness.platform.settings.Seed(key, value);
}

void HarnessTarget::AddOverride(const std::string& object, const std::string& component,
                                const std::string& field, const nlohmann::json& value) {
  harness.content.AddOverride(object, component, field, value);
}

}  // namespace catpack
