#pragma once
#include "app/TextBox.h"
#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"
#include "app/WorldCamera.h"

namespace cp {

class AnimationSystem;
class Object;
class World;

// Draws the scene objects of a world through its camera: every live object with a Renderer (by its
// `shape`: its skeleton's pose when it plays one or a skeleton asset of that name exists, else the
// procedural art of ShapeArt) and every skeleton player without a Renderer. Higher Renderer `order` lies on
// top; equal orders keep creation order. A Text on a scene object outside the UI (no RectTransform) is a
// label in the world: drawn centred on its object, `fontSize` reference pixels at scale 1 growing with the
// object's scale, just above the Renderer of its nearest parent that has one.
class WorldView {
 public:
  // The scene's camera as the drawing camera (the default view when the scene has none).
  static WorldCamera CameraOf(const World& world);
  // `time` drives the small idle motions of the procedural art.
  static void Draw(VectorRenderer& draw, TextRenderer& text, World& world, AnimationSystem* animation,
                   float time);

 private:
  static void DrawObject(VectorRenderer& draw, Object& object, AnimationSystem* animation, float time);
  static void DrawLabel(VectorRenderer& draw, TextBox& box, const Object& object);
};

}  // namespace cp
