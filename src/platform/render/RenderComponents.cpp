/*
 * Ties the names "Camera" and "Renderer" to their component types in the one ComponentRegistry
 * instance.
 */
#include "platform/render/RenderComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace cp {

void RegisterRenderComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Camera>("Camera");
  registry.Register<Renderer>("Renderer");
}

}  // namespace cp
