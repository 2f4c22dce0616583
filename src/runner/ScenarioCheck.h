#pragma once
#include "platform/content/ComponentRegistry.h"
#include "runner/ContentNames.h"
#include "runner/Scenario.h"

namespace catpack {

// Checks the names a scenario uses against the content: the objects of overrides, clicks and watches (every
// segment of a watched path) must be objects some scene or template builds; components must be registered;
// overrides must name editor fields, watches fields of that component (static ones for "Component::field").
// Throws ScenarioError naming the member.
class ScenarioCheck {
 public:
  static void Run(const Scenario& scenario, const ContentNames& names, const cp::ComponentRegistry& registry);

 private:
  static void CheckWatch(const Scenario& scenario, const ContentNames& names,
                         const cp::ComponentRegistry& registry, const ScenarioWatch& watch);
  static void CheckObject(const Scenario& scenario, const ContentNames& names, const std::string& member,
                          const std::string& object);
  static const cp::FieldInfo& CheckField(const Scenario& scenario, const cp::ComponentRegistry& registry,
                                         const std::string& member, const std::string& component,
                                         const std::string& field);
};

}  // namespace catpack
