#include "runner/SessionStatics.h"

#include <string>

#include "game/GameComponents.h"
#include "game/ads/Setup.h"
#include "game/analytics/MyRemoteConfig.h"
#include "platform/headless/PlatformComponents.h"

namespace catpack {
namespace {

template <class T>
std::function<void()> KeepValue(void* address) {
  return [address, saved = *static_cast<T*>(address)] { *static_cast<T*>(address) = saved; };
}

}  // namespace

SessionStatics::SessionStatics(const ContentNames& names, const cp::ComponentRegistry& registry) {
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  for (auto& type : names.ComponentTypes()) {
    const auto* entry = registry.Find(type);
    if (!entry) continue;
    for (auto& field : entry->fields.All())
      if (field.staticAddress)
        if (auto restorer = Keep(field)) restorers.push_back(std::move(restorer));
  }
  // Session state the components keep without declaring it as a field.
  restorers.push_back(KeepValue<InterstitialConfig>(&MyRemoteConfig::myIC));
  restorers.push_back(KeepValue<std::optional<std::vector<EventConfig>>>(&MyRemoteConfig::eventConfigs));
  restorers.push_back(KeepValue<MyRemoteConfig*>(&MyRemoteConfig::myRCInstance));
  restorers.push_back(KeepValue<std::string>(&Setup::userID));
  restorers.push_back(KeepValue<std::string>(&Setup::appKey));
  restorers.push_back(KeepValue<std::string>(&Setup::adQualityAppKey));
  restorers.push_back(KeepValue<bool>(&Setup::isSdkInitializing));
}

void SessionStatics::Restore() const {
  for (auto& restorer : restorers) restorer();
}

SessionStatics::Restorer SessionStatics::Keep(const cp::FieldInfo& field) {
  using Kind = cp::FieldKind;
  void* address = field.staticAddress;
  switch (field.kind) {
    case Kind::Int:
    case Kind::Enum:
      return KeepValue<int>(address);
    case Kind::Float:
      return KeepValue<float>(address);
    case Kind::Bool:
      return KeepValue<bool>(address);
    case Kind::String:
      return KeepValue<std::string>(address);
    case Kind::Vec2:
      return KeepValue<cp::Vec2>(address);
    case Kind::Vec3:
      return KeepValue<cp::Vec3>(address);
    case Kind::ObjectRef:
    case Kind::ComponentRef:
    case Kind::TemplateRef:
      return KeepValue<void*>(address);
    default:
      return {};  // lists and actions are not session state
  }
}

}  // namespace catpack
