#pragma once

namespace cp {

class Object;
class Template;
class World;

// A platform subsystem driven by the frame loop (input, physics, animation, tweens, rendering, tracing).
// Each hook is called at its fixed place in the frame; see docs/engine.md.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput(World& world) {}                        // step 3
  virtual void OnPhysicsStep(World& world, float step) {}      // step 5, after the components' physics step
  virtual void OnPhysicsDone(World& world) {}                  // end of step 5, also when no step ran
  virtual void OnCallbacksDone(World& world) {}                // end of step 6
  virtual void OnAnimate(World& world) {}                      // step 8
  virtual void OnFrameEnd(World& world) {}                     // step 10
  virtual void OnSceneLoaded(World& world, int sceneIndex) {}  // step 1, after creation
  // A template was instantiated (after creation ran), and a destroy took effect (its root, before the
  // callbacks; not the objects a scene load removes).
  virtual void OnSpawned(World& world, Object& root, const Template& source) {}
  virtual void OnDestroying(World& world, Object& root) {}
};

}  // namespace cp
