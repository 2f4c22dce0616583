/*
 * Turns touches into button clicks and drives the registered animators. The start of a touch is
 * hit-tested against the root canvases and, when it finds a button, kept as a press under the
 * touch id; its end or cancellation looks that press up, drops it and may fire the click.
 * Animators are independent of this: they sit in a list of unowned pointers that the animate step
 * walks, so one has to be taken out with Remove before it is destroyed.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace cp {
namespace {

// Looks at ancestors only, so a canvas does not count as lying under itself.
bool UnderCanvas(const Object& object) {
  for (const Object* up = object.Parent(); up; up = up->Parent())
    if (up->Get<Canvas>()) return true;
  return false;
}

// Visits the live buttons below `object` in drawing order, keeping the last one under the point.
void FindTopmost(const Object& object, Vec2 point, Button*& topmost) {
  // Returning here skips the whole subtree, children included.
  if (!object.ActiveInHierarchy() || object.Destroying()) return;
  if (auto* button = object.Get<Button>(); button && button->CanPress())
    if (auto* rect = object.Get<RectTransform>(); rect && rect->ScreenRect().Contains(point))
      topmost = button;
  for (const Object* child : object.Children()) FindTopmost(*child, point, topmost);
}

}  // namespace

std::vector<const Canvas*> UiSystem::RootCanvases(const World& world) {
  std::vector<const Canvas*> canvases;
  RootCanvases(world, canvases);
  return canvases;
}

void UiSystem::RootCanvases(const World& world, std::vector<const Canvas*>& canvases) {
  canvases.clear();
  for (auto& object : world.Objects())
    if (auto* canvas = object->Get<Canvas>(); canvas && canvas->IsLive() && !UnderCanvas(*object))
      canvases.push_back(canvas);
  // By sorting order, equal orders keeping creation order: an insertion sort, which needs no memory
  // (std::stable_sort takes a buffer from the heap).
  for (auto at = canvases.begin(); at != canvases.end(); ++at)
    std::rotate(
        std::upper_bound(canvases.begin(), at, *at,
                         [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; }),
        at, at + 1);
}

Button* UiSystem::ButtonAt(const World& world, Vec2 point) {
  std::vector<const Canvas*> canvases;
  return ButtonAt(world, point, canvases);
}

Button* UiSystem::ButtonAt(const World& world, Vec2 point, std::vector<const Canvas*>& canvases) {
  RootCanvases(world, canvases);
  Button* topmost = nullptr;
  // Canvases come bottom first and FindTopmost overwrites its result, so a hit in a later canvas
  // replaces one in an earlier canvas.
  for (const Canvas* canvas : canvases) FindTopmost(canvas->GetObject(), point, topmost);
  return topmost;
}

void UiSystem::OnInput(World& world) {
  const Input* input = world.TryService<Input>();
  if (!input) return;
  for (const Touch& touch : input->Touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        if (Button* button = ButtonAt(world, touch.position, canvases))
          presses.push_back({touch.id, button->GetObject().Handle(), button});
        break;
      case TouchPhase::Ended:
        Release(touch.id, touch.position, true);
        break;
      case TouchPhase::Cancelled:
        Release(touch.id, touch.position, false);
        break;
      default:
        break;
    }
  }
}

void UiSystem::Release(int touch, Vec2 position, bool ended) {
  auto press = std::find_if(presses.begin(), presses.end(), [&](const Press& p) { return p.touch == touch; });
  if (press == presses.end()) return;
  // Copied because erasing invalidates the iterator. The press is dropped before the checks, so it
  // is over even when no click follows.
  const Press released = *press;
  presses.erase(press);
  // The button is a bare pointer, so the object handle is tested before it is followed.
  if (!ended || !released.object) return;
  const auto* rect = released.button->Get<RectTransform>();
  if (released.button->CanPress() && rect && rect->ScreenRect().Contains(position)) released.button->Press();
}

void UiSystem::OnAnimate(World& world) {
  // Indexing and re-reading the size let an Add made during Update grow the vector, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < animators.size(); ++i) {
    Animator* animator = animators[i];
    const bool realTime = animator->updateMode == Animator::UpdateMode::RealTime;
    animator->Update(realTime ? world.clock.realDelta : world.clock.delta);
  }
}

void UiSystem::Add(Animator& animator) {
  // A second entry would advance the same animator twice in a frame.
  if (std::find(animators.begin(), animators.end(), &animator) == animators.end())
    animators.push_back(&animator);
}

void UiSystem::Remove(Animator& animator) {
  std::erase(animators, &animator);
}

}  // namespace cp
