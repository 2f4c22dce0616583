#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/World.h"

namespace catpack {

// An axis-aligned box in world units.
struct WorldBox {
  float left = 0, right = 0, bottom = 0, top = 0;
  bool CoversX(float x) const { return x >= left && x <= right; }
};

// What lies around the pack this frame, read from the live colliders of the scene objects: the solid ground
// (terrain, platforms) and the hazards with their tags.
class CourseView {
 public:
  struct Hazard {
    WorldBox box;
    std::string tag;
    float velocityX = 0;  // world units per second since the last refresh (0 when first seen)
  };

  // Collects the boxes of every live, enabled collider on the ground and hazard layers; `seconds` since the
  // last refresh gives the hazards' speeds.
  void Refresh(const cp::World& world, float seconds);

  // The top of the highest solid ground at x whose top is below `ceiling`; none over a hole.
  std::optional<float> SurfaceAt(float x, float ceiling) const;
  // Whether a hazard overlaps the band [bottom, top] at x.
  bool HazardAt(float x, float bottom, float top) const;
  // The tag of the object tagged as a hazard nearest to `point` within `radius`, or "".
  static std::string HazardTagNear(const cp::World& world, cp::Vec3 point, float radius);

  const std::vector<WorldBox>& Ground() const { return ground; }
  const std::vector<Hazard>& Hazards() const { return hazards; }

  // The world box of a collider's shape (rotation ignored: the course uses upright boxes).
  static std::optional<WorldBox> BoxOf(const cp::Component& collider);

 private:
  float VelocityOf(const cp::Object& object, float seconds);

  std::vector<WorldBox> ground;
  std::vector<Hazard> hazards;
  std::vector<std::pair<const cp::Object*, float>> lastHazardX, hazardX;
};

}  // namespace catpack
