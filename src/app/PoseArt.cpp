/*
 * Paints a posed skeleton as plain vector shapes, one per draw item, by setting the renderer's
 * model for each bone and choosing the fill call by shape kind.
 */
#include "app/PoseArt.h"

namespace cp {

void PoseArt::Draw(VectorRenderer& draw, int layer, const SkeletonPose& pose, const Affine2& model,
                   Rgba tint) {
  for (const DrawItem& item : pose.draws) {
    if (!item.shape) continue;
    const Shape& shape = *item.shape;
    Rgba color = Rgba::FromUnit(item.color.r, item.color.g, item.color.b, item.color.a).Times(tint);
    if (color.a == 0) continue;
    // The bone's map applies first, then the object's place in the world; swapping the factors
    // would misplace the limbs.
    draw.SetModel(model * BoneMap(item.transform));
    switch (shape.kind) {
      case Shape::Kind::Polygon:
        draw.FillPolygon(layer, shape.points, color);
        break;
      case Shape::Kind::Circle:
        draw.Circle(layer, shape.centre, shape.radius, color);
        break;
      case Shape::Kind::Rect:
        // The shape stores its centre but the call takes a corner: centre (2, 1) with size (4, 2)
        // starts at (0, 0).
        draw.RoundedRect(layer,
                         {shape.centre.x - shape.size.x / 2, shape.centre.y - shape.size.y / 2, shape.size.x,
                          shape.size.y},
                         shape.corner, color);
        break;
    }
  }
  draw.SetModel(model);
}

}  // namespace cp
