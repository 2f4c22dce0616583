/*
 * Looks up the names used by a parsed scenario, in the order overrides, click steps, watches,
 * before any of them is used on the game. Object names are asked of ContentNames, component and
 * field names of the registry, through two helpers that Run and CheckWatch share. The first name
 * refused ends the check, so one run reports one problem, with the scenario's source and the
 * member that holds it.
 */
#include "runner/ScenarioCheck.h"

#include "runner/JsonMembers.h"

namespace catpack {

void ScenarioCheck::CheckObject(const Scenario& scenario, const ContentNames& names,
                                const std::string& member, const std::string& object) {
  if (!names.HasObject(object))
    JsonMembers::Fail(scenario.source, member, "unknown object \"" + object + "\"");
}

const cp::FieldInfo& ScenarioCheck::CheckField(const Scenario& scenario,
                                               const cp::ComponentRegistry& registry,
                                               const std::string& member, const std::string& component,
                                               const std::string& field) {
  // Both lookups give null for an unknown name. The lines after each test dereference the pointer,
  // so they depend on Fail not returning.
  const auto* entry = registry.Find(component);
  if (!entry) JsonMembers::Fail(scenario.source, member, "unknown component \"" + component + "\"");
  const auto* info = entry->fields.Find(field);
  if (!info) JsonMembers::Fail(scenario.source, member, "unknown field \"" + component + "." + field + "\"");
  return *info;
}

void ScenarioCheck::Run(const Scenario& scenario, const ContentNames& names,
                        const cp::ComponentRegistry& registry) {
  for (auto& change : scenario.overrides) {
    CheckObject(scenario, names, change.member + ".object", change.object);
    const auto& info = CheckField(scenario, registry, change.member, change.component, change.field);
    // An override is applied to objects as they are built, while a static field has one value that
    // belongs to no object.
    if (info.staticAddress)
      JsonMembers::Fail(scenario.source, change.member + ".field",
                        "\"" + change.field + "\" is a static field, not an editor value");
    if (info.inspectOnly)
      JsonMembers::Fail(scenario.source, change.member + ".field",
                        "\"" + change.field + "\" is read-only: it can be watched, not set");
  }
  for (auto& step : scenario.steps)
    if (step.kind == ScenarioStep::Kind::Click)
      CheckObject(scenario, names, step.member + ".click", step.click);
  for (auto& watch : scenario.watch) CheckWatch(scenario, names, registry, watch);
}

// The kind decides which names are looked up: Engine none, Property only the object path, Static
// only the component and field, Field both.
void ScenarioCheck::CheckWatch(const Scenario& scenario, const ContentNames& names,
                               const cp::ComponentRegistry& registry, const ScenarioWatch& watch) {
  using Kind = ScenarioWatch::Kind;
  if (watch.kind == Kind::Engine) return;
  if (watch.kind == Kind::Field || watch.kind == Kind::Property) {
    CheckObject(scenario, names, watch.member, watch.target.name);
    std::string_view below = watch.target.below;
    // Takes one segment per turn: "A/B" checks "A", then "B". Without a slash, find gives npos,
    // substr takes all that is left, and the empty view ends the loop. Each segment is looked up
    // by itself; whether one object really sits below the other is not tested here.
    while (!below.empty()) {
      const auto slash = below.find('/');
      CheckObject(scenario, names, watch.member, std::string(below.substr(0, slash)));
      below = slash == std::string_view::npos ? std::string_view() : below.substr(slash + 1);
    }
  }
  if (watch.kind == Kind::Property) return;
  const auto& info = CheckField(scenario, registry, watch.member, watch.component, watch.field);
  const bool isStatic = watch.kind == Kind::Static;
  // Catches the mismatch both ways, an object watch on a static field and a static watch on an
  // ordinary one, and the message shows the spelling that fits.
  if (isStatic != (info.staticAddress != nullptr))
    JsonMembers::Fail(scenario.source, watch.member,
                      isStatic ? "\"" + watch.field + "\" is not a static field; watch it as \"Object:" +
                                     watch.component + "." + watch.field + "\""
                               : "\"" + watch.field + "\" is a static field; watch it as \"" +
                                     watch.component + "::" + watch.field + "\"");
}

}  // namespace catpack
