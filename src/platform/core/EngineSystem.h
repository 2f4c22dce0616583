#pragma once

namespace cp {

class Object;
class World;

// A platform subsystem driven by the frame loop (input, physics, animation, tweens, rendering, tracing).
// Each hook is called at its fixed place in the frame; see docs/engine.md.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput(World& world) {}                        // step 3
  virtual void OnPhysicsStep(World& world, float step) {}      // step 5, after the components' physics step
  virtual void OnAnimate(World& world) {}                      // step 8
  virtual void OnFrameEnd(World& world) {}                     // step 10
  virtual void OnSceneLoaded(World& world, int sceneIndex) {}  // step 1, after creation
};

}  // namespace cp
