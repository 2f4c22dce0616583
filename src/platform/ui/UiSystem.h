#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace cp {

class Animator;
class Canvas;
class Button;
class Object;

// Routes touches to buttons and advances animators.
//
// Set-up: world.Provide(ui) before the scene is built (animators find it when they become active), and
// world.AddSystem(ui) after the system that takes the input step (InputSystem or ScriptedInput): buttons
// read the touches of the current frame, which exist only once Input::BeginFrame has run.
//
// A touch that begins over a button presses the topmost one that can be pressed: canvases with a higher
// sorting order lie on top, and within a canvas later objects in the hierarchy (children after their
// parent, later siblings after earlier ones) lie on top. The click fires when that touch ends inside the
// same button and the button can still be pressed. Touches are never consumed: the game reads them too.
class UiSystem : public EngineSystem {
 public:
  void OnInput(World& world) override;
  void OnAnimate(World& world) override;

  void Add(Animator& animator);
  void Remove(Animator& animator);

  // The topmost live, interactable button whose rect holds the screen point, or none.
  static Button* ButtonAt(const World& world, Vec2 point);
  static Button* ButtonAt(const World& world, Vec2 point, std::vector<const Canvas*>& canvases);
  // The live root canvases (not inside another canvas), bottom first; equal sorting orders keep creation
  // order. Buttons are hit and canvases drawn in this order.
  static std::vector<const Canvas*> RootCanvases(const World& world);
  // The same into `canvases`, whose memory is reused.
  static void RootCanvases(const World& world, std::vector<const Canvas*>& canvases);

 private:
  struct Press {
    int touch;
    Ref<Object> object;
    Button* button;
  };
  void Release(int touch, Vec2 position, bool ended);

  std::vector<Press> presses;
  std::vector<const Canvas*> canvases;  // reused by each touch's hit test
  std::vector<Animator*> animators;
};

}  // namespace cp
