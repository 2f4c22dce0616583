#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/DrawRect.h"
#include "app/TextBox.h"
#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"

namespace cp {

class Object;
class SkeletonAnimation;
class Text;
class World;

// Draws the UI canvases of a world on the reference screen, above the world: canvases by sorting order,
// and within each the hierarchy in order (parents below their children, earlier siblings below later
// ones), as the UI system routes touches. Skeletons play in their rect; images draw their sprite with IconArt
// (radial ones as a pie clockwise from the top), texts are fitted to their rect (TextBox) and aligned, and a
// button without an image gets a plain face; a button that cannot be pressed is drawn faded. An empty label
// hides its plate and icons.
class UiView {
 public:
  static constexpr int kLayer = 1000000;

  UiView(VectorRenderer& draw, TextRenderer& text) : draw(draw), text(text) {}
  void Draw(const World& world);

 private:
  void DrawTree(const Object& object, int layer);
  void DrawText(const Text& label, DrawRect rect, float scale, int layer);
  void DrawPose(SkeletonAnimation& player, DrawRect rect, int layer);

  VectorRenderer& draw;
  TextRenderer& text;
  TextBox box{text};
  float time = 0;  // the world's real seconds, for moving icons
};

}  // namespace cp
