/*
 * Recomputes the pause button's state from the whole panel list on each notice, rather than
 * counting shows and hides, so a repeated notice changes nothing.
 */
#include "game/ui/PauseButtonGate.h"

#include <algorithm>

#include "platform/content/Fields.h"
#include "platform/core/Object.h"

namespace catpack {

void PauseButtonGate::Describe(cp::Fields& fields) {
  fields.Add("pauseButton", &PauseButtonGate::pauseButton);
  fields.Add("panels", &PauseButtonGate::panels);
}

void PauseButtonGate::PanelsChanged() {
  if (!pauseButton) return;
  // Null entries are skipped, and an empty list leaves the button shown.
  const bool panelShown = std::any_of(panels.begin(), panels.end(),
                                      [](const cp::Object* panel) { return panel && panel->ActiveSelf(); });
  pauseButton->SetActive(!panelShown);
}

}  // namespace catpack
