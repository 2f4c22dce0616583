/*
 * Captures a restorer for each declared static on construction and runs them all on Restore.
 */
#include "runner/SessionStatics.h"

#include "game/GameComponents.h"
#include "platform/wiring/PlatformComponents.h"

namespace catpack {

SessionStatics::SessionStatics(const cp::ComponentRegistry& registry) {
  // Registration comes first, or the loop would miss the statics of unregistered types.
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  for (const auto& entry : registry.Entries())
    for (const cp::StaticKeeper& keep : entry.fields.Statics()) restorers.push_back(keep());
}

void SessionStatics::Restore() const {
  for (auto& restorer : restorers) restorer();
}

}  // namespace catpack
