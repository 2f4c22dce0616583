/*
 * Looks up each watch by name in the live world when Read is called and pairs it with a JSON
 * value, null wherever the object, component or value is not found.
 */
#include "runner/WatchReader.h"

namespace catpack {

TraceWriter::StateValues WatchReader::Read() const {
  TraceWriter::StateValues values;
  values.reserve(watch.size());
  for (auto& item : watch) values.emplace_back(item.text, ReadOne(item));
  return values;
}

nlohmann::json WatchReader::ReadOne(const ScenarioWatch& item) const {
  if (item.object.empty()) return content.ReadStatic(item.component, item.field).value_or(nullptr);
  cp::Object* object = world.Find(item.object);
  if (!object) return nullptr;
  // The first component whose type name matches decides the result, even if its field reads as
  // null.
  for (auto& component : object->Components())
    if (component->Type().name == item.component)
      return content.ReadField(*component, item.field).value_or(nullptr);
  return nullptr;
}

}  // namespace catpack
