#pragma once
#include <string>

#include "platform/anim/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace cp {

class Camera;
class Fields;

// What the desktop draws for an object, and where it is for visibility checks. `shape` names the drawing:
// "rect", "circle", or a skeleton or sprite the frontend knows. The drawn area is a box of `size` world
// units around `offset` in the object's own space; higher `order` draws on top.
class Renderer : public Component {
 public:
  std::string shape = "rect";
  std::string color = "white";
  int order = 0;
  Vec2 size{1, 1};
  Vec2 offset;

  static void Describe(Fields& fields);
  void OnCreate() override;

  Color GetColor() const { return tint; }
  void SetColor(Color value) { tint = value; }

  // The drawn box in world units, axis-aligned around the object's scale and rotation.
  Rect WorldBounds() const;
  // Enabled, live, and its bounds overlap the scene camera's view.
  bool IsVisible() const;
  bool IsVisibleFrom(const Camera& camera) const;

 private:
  Color tint;
};

}  // namespace cp
