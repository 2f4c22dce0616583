/*
 * Makes the tutorial's five components known to the shared registry, each keyed by its class name.
 * SkeletonHint is not among them because it is abstract; its two concrete kinds, TapAnim and
 * TapHoldAnim, are registered instead.
 */
#include "game/tutorial/TutorialComponents.h"

#include "game/tutorial/ContinuePrompt.h"
#include "game/tutorial/TapAnim.h"
#include "game/tutorial/TapHoldAnim.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/tutorial/TutorialScript.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterTutorialComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<TutorialLevel>("TutorialLevel");
  registry.Register<TutorialScript>("TutorialScript");
  registry.Register<TapAnim>("TapAnim");
  registry.Register<TapHoldAnim>("TapHoldAnim");
  registry.Register<ContinuePrompt>("ContinuePrompt");
}

}  // namespace catpack
