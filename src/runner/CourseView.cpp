/*
 * Turns the colliders of the world's objects into flat boxes that can be asked about the course.
 * Refresh rebuilds the lists of ground, hazards and charging hazards, and GroundSpan then joins
 * neighbouring ground boxes on demand and keeps each answer until the next Refresh. The two static
 * lookups by tag and by level part read the world directly and need no Refresh.
 */
#include "runner/CourseView.h"

#include <algorithm>
#include <cmath>

#include "game/GameLayers.h"
#include "game/player/CatchTheCats.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"

namespace catpack {
namespace {

bool IsHazardTag(const std::string& tag) {
  return tag == "Bomb" || tag == "Drone" || tag == "Scooter";
}

// A charging group moves its hazard towards the pack.
bool Charges(const cp::Object& object) {
  // The search starts at the object itself and goes up to the topmost parent, so one component on
  // a group marks every hazard below it.
  for (const cp::Object* at = &object; at; at = at->Parent())
    if (at->Get<CatchTheCats>()) return true;
  return false;
}

}  // namespace

std::optional<WorldBox> CourseView::BoxOf(const cp::Collider& collider) {
  const cp::Object::WorldTransform& transform = collider.GetObject().Transform();
  const cp::Vec3 scale = transform.scale;
  const cp::Vec3 position = transform.position;
  // The kind tells the shape without a cast that compares type names: the view reads every collider often.
  if (collider.Kind() == cp::ColliderKind::Box) {
    auto* box = static_cast<const cp::BoxCollider*>(&collider);
    // The offset keeps the sign of the scale but the half size does not, so a mirrored object
    // still has left below right. At x 10 with offset 1, size 4 and scale -2, the centre is 8, the
    // half width 4 and the box runs from 4 to 12.
    const float cx = position.x + box->offset.x * scale.x, cy = position.y + box->offset.y * scale.y;
    const float hx = std::fabs(box->size.x * scale.x) / 2, hy = std::fabs(box->size.y * scale.y) / 2;
    return WorldBox{cx - hx, cx + hx, cy - hy, cy + hy};
  }
  if (collider.Kind() == cp::ColliderKind::Circle) {
    auto* circle = static_cast<const cp::CircleCollider*>(&collider);
    const float cx = position.x + circle->offset.x * scale.x, cy = position.y + circle->offset.y * scale.y;
    // A circle stays a circle and grows with the larger axis: radius 0.5 at scale (2, -3) becomes
    // 1.5.
    const float r = circle->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return WorldBox{cx - r, cx + r, cy - r, cy + r};
  }
  return std::nullopt;
}

void CourseView::Refresh(const cp::World& world) {
  ground.clear();
  hazards.clear();
  charging.clear();
  // Spans are stored by index into the ground list, so they must go whenever that list is rebuilt.
  spans.clear();
  for (auto& object : world.Objects()) {
    // The layer first: most objects (scenery, the interface) are on neither.
    const bool isGround = object->layer == kGroundLayer;
    const bool isHazard = object->layer == kHazardLayer;
    if ((!isGround && !isHazard) || !object->ActiveInHierarchy() || object->Destroying()) continue;
    for (auto& component : object->Components()) {
      const cp::Collider* collider = cp::Collider::Of(*component);
      if (!collider || !collider->Enabled()) continue;
      auto box = BoxOf(*collider);
      if (!box) continue;
      // A trigger stops nothing, so it is no ground; a hazard counts either way.
      if (isGround && !collider->isTrigger) ground.push_back(*box);
      if (!isHazard) continue;
      hazards.push_back({*box, object->tag, object->Position(), Charges(*object)});
      if (hazards.back().charges) charging.push_back({*box, object->Position()});
    }
  }
}

WorldBox CourseView::SpanOf(const WorldBox& box) const {
  constexpr float kJoin = 0.05f;  // pieces this close in height and place make one surface
  WorldBox span = box;
  // The ground boxes are in no order of place, so passes repeat until one adds nothing. From a box
  // 0-10 with 20-30 listed before 10-20, the first pass reaches 20, the second 30 and the third
  // ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& other : ground) {
      // Heights are compared with the starting box, not the last piece joined, so a row of tiny
      // steps cannot drift upwards.
      if (std::fabs(other.top - box.top) > kJoin) continue;
      if (other.left < span.left && other.right >= span.left - kJoin) {
        span.left = other.left;
        grew = true;
      }
      if (other.right > span.right && other.left <= span.right + kJoin) {
        span.right = other.right;
        grew = true;
      }
    }
  }
  return span;
}

const WorldBox& CourseView::GroundSpan(const WorldBox& box) const {
  // The index comes from the address, so `box` must be an element of the ground list itself; a
  // copy with equal values would give a meaningless index.
  const auto index = std::size_t(&box - ground.data());
  spans.resize(ground.size());
  if (!spans[index]) spans[index] = SpanOf(box);
  return *spans[index];
}

std::string CourseView::HazardTagNear(const cp::World& world, cp::Vec3 point, float radius) {
  std::string nearest;
  float best = radius * radius;
  for (auto& object : world.Objects()) {
    if (object->Destroying() || !IsHazardTag(object->tag)) continue;
    const cp::Vec3 at = object->Position();
    const float d2 = (at.x - point.x) * (at.x - point.x) + (at.y - point.y) * (at.y - point.y);
    // Squared distances save the root. An object exactly at the radius counts, and of two equally
    // near the later one wins.
    if (d2 <= best) {
      best = d2;
      nearest = object->tag;
    }
  }
  return nearest;
}

std::string CourseView::LevelPartAt(const cp::World& world, float x) {
  for (auto& object : world.Objects()) {
    if (object->Destroying() || !object->ActiveInHierarchy()) continue;
    const cp::Object* end = object->Child("EndPosition");
    // The end is left out, so where one part runs 0-50 and the next 50-90, x = 50 belongs to the
    // second. If parts overlap, the first in world order is returned.
    if (end && x >= object->Position().x && x < end->Position().x) return object->name;
  }
  return "";
}

}  // namespace catpack
