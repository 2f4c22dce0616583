#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"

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
    cp::Vec3 position;     // of its object
    bool charges = false;  // it runs at the pack once the lead comes near
  };

  // Collects the boxes of every live, enabled collider on the ground and hazard layers.
  void Refresh(const cp::World& world);

  // How far the running surface of `box` reaches, with the ground boxes that continue it at the same height.
  WorldBox SpanOf(const WorldBox& box) const;
  // SpanOf(ground), worked out once per ground box (one of Ground()) and refresh.
  const WorldBox& GroundSpan(const WorldBox& ground) const;
  // The tag of the object tagged as a hazard nearest to `point` within `radius`, or "".
  static std::string HazardTagNear(const cp::World& world, cp::Vec3 point, float radius);
  // The name of the placed level part (an object with a direct child "EndPosition") whose run from its own
  // x to its end marker's covers `x`, or "".
  static std::string LevelPartAt(const cp::World& world, float x);

  const std::vector<WorldBox>& Ground() const { return ground; }
  const std::vector<Hazard>& Hazards() const { return hazards; }
  // A hazard that charges, where it stood when the view was read; kept apart from the others because the
  // planner moves every one of them each frame it flies.
  struct Charger {
    WorldBox box;
    cp::Vec3 position;  // of its object
  };
  // The hazards that charge, in the order of Hazards().
  const std::vector<Charger>& Charging() const { return charging; }

  // The world box of a collider's shape (rotation ignored: the course uses upright boxes).
  static std::optional<WorldBox> BoxOf(const cp::Collider& collider);

 private:
  std::vector<WorldBox> ground;
  std::vector<Hazard> hazards;
  std::vector<Charger> charging;
  mutable std::vector<std::optional<WorldBox>> spans;  // by ground box, as asked for
};

}  // namespace catpack
