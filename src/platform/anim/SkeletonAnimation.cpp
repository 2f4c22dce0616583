/*
 * Lets a scene object play a skeleton by wrapping an AnimationState that is built on first need.
 * Calls that need the state go through Load, which fetches the skeleton, applies the skin and
 * connects the completion listener. After that the AnimationSystem drives Advance each frame, and
 * completions come back through Deliver to this component's listener. Current and Advance do not
 * load; they work only with a state that already exists.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace cp {

void SkeletonAnimation::Describe(Fields& fields) {
  fields.Add("skeleton", &SkeletonAnimation::skeleton);
  fields.Add("skin", &SkeletonAnimation::skin);
  fields.Add("startAnimation", &SkeletonAnimation::startAnimation);
  fields.Add("loop", &SkeletonAnimation::loop);
  fields.Add("useRealTime", &SkeletonAnimation::useRealTime);
}

void SkeletonAnimation::OnCreate() {
  // Registered once for the component's whole life, so the system advances players in creation order.
  system = GetWorld().TryService<AnimationSystem>();
  // Registration comes before loading, so a player whose load fails stays in the list and its
  // Advance does nothing.
  if (system) system->Add(*this);
  if (!Load() || startAnimation.empty()) return;
  // Checked here as well as in SetAnimation so that the error can name the startAnimation field.
  if (!state->Data().FindAnimation(startAnimation)) {
    Log::Error(Where() + ".startAnimation: " + state->Data().source + " has no animation \"" +
               startAnimation + "\"");
    return;
  }
  SetAnimation(startAnimation, loop);
}

// Covers destruction without an earlier OnDestroyed, which would leave a dangling pointer in the
// system's list.
SkeletonAnimation::~SkeletonAnimation() {
  OnDestroyed();
}

void SkeletonAnimation::OnDestroyed() {
  if (system) system->Remove(*this);
  // Clearing the pointer makes a second call, such as the one from the destructor, do nothing.
  system = nullptr;
}

// Loads on first need: another component of the object may call in before this one's creation has run.
bool SkeletonAnimation::Load() {
  // A failed load is not tried again: later calls return false without repeating the error, even
  // if the skeleton name has changed since.
  if (loadTried) return state.has_value();
  loadTried = true;
  if (skeleton.empty()) {
    Log::Error(Where() + ".skeleton: no skeleton set");
    return false;
  }
  const Resources& assets = GetWorld().Service<ContentLibrary>().Assets();
  // Before OnCreate the member is still null, so the system is looked up here for its cache.
  // Registration is left to OnCreate.
  AnimationSystem* cacheOwner = system ? system : GetWorld().TryService<AnimationSystem>();
  // With no system in the world the skeleton is loaded directly, without the shared cache.
  const SkeletonJson::Result loaded =
      cacheOwner ? cacheOwner->Skeletons().Get(assets, skeleton) : SkeletonCache::Load(assets, skeleton);
  if (!loaded) {
    Log::Error(Where() + ".skeleton \"" + skeleton + "\": " + loaded.error);
    return false;
  }
  state.emplace(loaded.data);
  // Capturing this is sound because the state is a member and goes away with the component.
  state->SetCompleteListener([this](const TrackEntry& entry) { Deliver(entry); });
  // An unknown skin is only logged; the skeleton still loads and plays with the tints it has.
  if (!skin.empty() && !state->UseSkin(skin))
    Log::Error(Where() + ".skin: " + loaded.data->source + " has no skin \"" + skin + "\"");
  return true;
}

void SkeletonAnimation::Deliver(const TrackEntry& entry) {
  // A copy: the listener may replace itself while it runs.
  if (const Listener listener = onComplete) listener(entry);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(std::string_view name, bool loopIt,
                                                            float timeScale) {
  if (!Load()) return nullptr;
  // Tested before the state's own check so that the error names the object as well as the
  // skeleton.
  if (!state->Data().FindAnimation(name)) {
    Log::Error(Where() + ": " + state->Data().source + " has no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  auto entry = state->SetAnimation(name, loopIt, timeScale);
  // Looked up afresh because this may run before OnCreate has set the member. Observers hear only
  // of animations that were found.
  if (auto* animations = GetWorld().TryService<AnimationSystem>()) animations->Played(*this, name, loopIt);
  return entry;
}

// Being const, it cannot trigger the load, so it returns null before first use as well as when the
// track is empty.
std::shared_ptr<TrackEntry> SkeletonAnimation::Current() const {
  return state ? state->Current() : nullptr;
}

AnimationState* SkeletonAnimation::State() {
  return Load() ? &*state : nullptr;
}

// A failed load gives an empty pose, so callers need no separate check.
SkeletonPose SkeletonAnimation::Pose() {
  return Load() ? state->Pose() : SkeletonPose{};
}

void SkeletonAnimation::Advance(float delta) {
  if (state) state->Update(delta);
}

std::string SkeletonAnimation::Where() const {
  return GetObject().name + "/SkeletonAnimation";
}

}  // namespace cp
