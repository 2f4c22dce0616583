#include "runner/LossTracker.h"

#include <algorithm>

#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "runner/CourseView.h"

namespace catpack {

void LossTracker::Observe(const cp::World& world, Cat& cat) const {
  if (!cat.handle) return;  // gone: keep what was seen last
  const cp::Vec3 now = cat.object->Position();
  cat.step = now - cat.position;
  cat.position = now;
  auto* controller = cat.object->Get<PlayerController>();
  const bool dead = controller && controller->isDead;
  if (dead && !cat.dead) cat.killer = CourseView::HazardTagNear(world, cat.position, 4);
  cat.dead = dead;
}

std::string LossTracker::CauseOf(const Cat& cat) {
  if (cat.dead) return cat.killer.empty() ? "killed" : cat.killer;
  // The pack drops a cat in the frame it crosses a limit; where it would be by then tells which.
  const cp::Vec3 next = cat.position + cat.step;
  if (next.y < PlayerManager::kLostBelowY) return "fell";
  if (next.x < PlayerManager::kLostLeftOfX) return "left behind";
  return "lost";
}

void LossTracker::Update(const cp::World& world) {
  cp::Object* hub = world.Find("PlayerManager");
  auto* manager = hub ? hub->Get<PlayerManager>() : nullptr;
  const std::vector<cp::Object*> none;
  const auto& live = manager ? manager->cloneList : none;
  // Cats that left the list since the last frame, judged by what was seen of them last.
  for (auto& cat : cats) {
    Observe(world, cat);
    if (std::find(live.begin(), live.end(), cat.object) == live.end() || !cat.handle) {
      causes.push_back(CauseOf(cat));
      parts.push_back(CourseView::LevelPartAt(world, cat.position.x));
    }
  }
  std::erase_if(cats, [&](const Cat& cat) {
    return std::find(live.begin(), live.end(), cat.object) == live.end() || !cat.handle;
  });
  for (cp::Object* object : live) {
    if (!object) continue;
    const bool known =
        std::any_of(cats.begin(), cats.end(), [&](const Cat& cat) { return cat.object == object; });
    if (known) continue;
    Cat cat;
    cat.object = object;
    cat.handle = object->Handle();
    cat.position = object->Position();
    Observe(world, cat);
    cats.push_back(std::move(cat));
  }
  peak = std::max(peak, cats.size());
}

}  // namespace catpack
