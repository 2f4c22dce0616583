#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace cp {
namespace {

// The current entry, the one replacing it, and a few held by callers.
constexpr std::size_t kKeptEntries = 4;

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data(std::move(data)), setup(LocalPose::Setup(*this->data)) {
  // Made with the state (when its object is built) for the first animation and the one replacing it, which
  // usually come in later frames.
  for (int i = 0; i < 2; ++i) entries.push_back(std::make_shared<TrackEntry>(nullptr, false, 1.0f));
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(std::string_view animationName, bool loop,
                                                         float timeScale) {
  const Animation* animation = data->FindAnimation(animationName);
  if (!animation) {
    Log::Error(data->source + ": unknown animation \"" + std::string(animationName) + "\"");
    return nullptr;
  }
  // The entry shares ownership of the skeleton data, so it stays valid on its own.
  TrackEntry entry(std::shared_ptr<const Animation>(data, animation), loop, timeScale);
  auto unused = std::find_if(entries.begin(), entries.end(),
                             [](const std::shared_ptr<TrackEntry>& held) { return held.use_count() == 1; });
  if (unused != entries.end()) {
    **unused = std::move(entry);
    current = *unused;
  } else {
    current = std::make_shared<TrackEntry>(std::move(entry));
    if (entries.size() < kKeptEntries) entries.push_back(current);
  }
  return current;
}

void AnimationState::ClearTrack() {
  current.reset();
}

void AnimationState::Update(float delta) {
  if (!current) return;
  const std::shared_ptr<TrackEntry> entry = current;  // kept alive while its listeners run
  Deliver(entry, entry->Advance(delta));
}

void AnimationState::Deliver(const std::shared_ptr<TrackEntry>& entry, int completions) {
  for (int i = 0; i < completions && current == entry; ++i) {
    // Copies: a listener may replace either listener while it runs.
    if (const Listener own = entry->CompleteListener()) own(*entry);
    if (const Listener shared = onComplete) shared(*entry);
  }
}

void AnimationState::SetTint(std::string_view tintName, Color color) {
  tint.insert_or_assign(std::string(tintName), color);
}

bool AnimationState::UseSkin(std::string_view skinName) {
  const auto found = data->skins.find(skinName);
  if (found == data->skins.end()) return false;
  for (const auto& [name, color] : found->second) tint.insert_or_assign(name, color);
  return true;
}

SkeletonPose AnimationState::Pose() const {
  LocalPose pose = setup;
  if (current) current->GetAnimation().Apply(current->AnimationTime(), setup, pose);
  return SkeletonPose::Build(*data, pose, tint);
}

}  // namespace cp
