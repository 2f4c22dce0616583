#pragma once

namespace cp {

// Registers Camera and Renderer with the component registry (idempotent).
void RegisterRenderComponents();

}  // namespace cp
