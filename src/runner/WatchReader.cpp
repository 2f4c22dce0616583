#include "runner/WatchReader.h"

#include "platform/audio/Audio.h"

namespace catpack {
namespace {

using nlohmann::json;

json VectorJson(cp::Vec3 v) {
  return json::array({v.x, v.y, v.z});
}

json PropertyOf(const cp::Object& object, const std::string& property) {
  if (property == "position") return VectorJson(object.Position());
  if (property == "rotation") return object.Rotation();
  if (property == "scale") return VectorJson(object.LossyScale());
  return object.ActiveInHierarchy();
}

}  // namespace

WatchReader::WatchReader(const std::vector<ScenarioWatch>& watch, const cp::World& world,
                         const cp::ContentLibrary& content)
    : watch(watch), world(world), content(content), samples(watch.size()) {}

bool WatchReader::SamplesInFrame() const {
  for (auto& item : watch)
    if (item.point != WatchPoint::End) return true;
  return false;
}

void WatchReader::Sample(WatchPoint point) {
  for (std::size_t i = 0; i < watch.size(); ++i)
    if (watch[i].point == point) samples[i] = ReadOne(watch[i]);
}

TraceWriter::StateValues WatchReader::Read() const {
  TraceWriter::StateValues values;
  values.reserve(watch.size());
  for (std::size_t i = 0; i < watch.size(); ++i)
    values.emplace_back(watch[i].text, watch[i].point == WatchPoint::End ? ReadOne(watch[i]) : samples[i]);
  return values;
}

json WatchReader::ReadOne(const ScenarioWatch& item) const {
  using Kind = ScenarioWatch::Kind;
  if (item.kind == Kind::Static) return content.ReadStatic(item.component, item.field).value_or(nullptr);
  if (item.kind == Kind::Engine) return ReadEngine(item);
  const auto objects = Pick(item.target);
  if (item.target.pick != WatchTarget::Pick::Every)
    return ReadOn(item, objects.empty() ? nullptr : objects[0]);
  json values = json::array();
  for (auto* object : objects) values.push_back(ReadOn(item, object));
  return values;
}

json WatchReader::ReadEngine(const ScenarioWatch& item) const {
  if (item.component == "World") return world.clock.timeScale;
  return world.Service<cp::Audio>().Paused();
}

json WatchReader::ReadOn(const ScenarioWatch& item, cp::Object* object) const {
  if (object && !item.target.below.empty()) object = object->FindPath(item.target.below);
  if (!object) return nullptr;
  if (item.kind == ScenarioWatch::Kind::Property) return PropertyOf(*object, item.field);
  for (auto& component : object->Components())
    if (component->Type().name == item.component)
      return content.ReadField(*component, item.field).value_or(nullptr);
  return nullptr;
}

std::vector<cp::Object*> WatchReader::Pick(const WatchTarget& target) const {
  if (target.pick == WatchTarget::Pick::FirstActive) {
    cp::Object* found = world.Find(target.name);
    return found ? std::vector<cp::Object*>{found} : std::vector<cp::Object*>{};
  }
  std::vector<cp::Object*> live;
  for (auto& object : world.Objects())
    if (!object->Destroying() && object->name == target.name) live.push_back(object.get());
  if (target.pick == WatchTarget::Pick::Every) return live;
  if (target.index >= live.size()) return {};
  return {live[target.index]};
}

}  // namespace catpack
