/*
 * Makes the skeleton player available by name to code that creates components through the
 * registry.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/ComponentRegistry.h"

namespace cp {

void RegisterAnimComponents() {
  ComponentRegistry::Instance().Register<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace cp
