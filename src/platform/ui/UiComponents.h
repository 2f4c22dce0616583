#pragma once

namespace cp {

// Registers the UI components with the component registry (idempotent): Canvas, RectTransform, Text,
// Image, Button, Slider, Animator, AnimatorState.
void RegisterUiComponents();

}  // namespace cp
