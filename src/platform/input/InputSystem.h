#pragma once
#include "platform/core/EngineSystem.h"
#include "platform/input/Input.h"

namespace cp {

// The input step for frontends that feed Input from their own event loop between frames: add it to the
// world before any system that reads touches (the UI system).
class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Input& input) : input(input) {}
  void OnInput(World& world) override { input.BeginFrame(); }

 private:
  Input& input;
};

}  // namespace cp
