#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/anim/TrackEntry.h"

namespace cp {

// Plays a skeleton's animations on one track (track 0): one entry at a time, a new one replacing the
// old at once (no blending). The caller advances it with the delta of the clock it follows (game or
// real time) and reads the pose to draw.
class AnimationState {
 public:
  using Listener = TrackEntry::Listener;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Starts `animationName` from its beginning on track 0, replacing what plays there (also when it is the
  // same animation), and gives the new entry `timeScale`. An unknown name logs an error, leaves the track
  // as it was and returns null.
  std::shared_ptr<TrackEntry> SetAnimation(std::string_view animationName, bool loop, float timeScale = 1);
  // Stops the track; the pose returns to the setup pose.
  void ClearTrack();
  std::shared_ptr<TrackEntry> Current() const { return current; }

  // Advances the current entry and delivers each completion to the entry's own listener, then to the
  // state's listener. Once a listener has started another animation, the replaced entry's further
  // completions from this step are dropped; the new entry starts advancing from the next Update.
  void Update(float delta);
  void SetCompleteListener(Listener listener) { onComplete = std::move(listener); }

  // Colours for the slots' tint names; UseSkin copies a tint set of the skeleton (false if unknown).
  void SetTint(std::string_view tintName, Color color);
  bool UseSkin(std::string_view skinName);
  const Tint& CurrentTint() const { return tint; }

  // World transforms of the bones and the attachments to draw, for the current entry's time.
  SkeletonPose Pose() const;
  const SkeletonData& Data() const { return *data; }

 private:
  void Deliver(const std::shared_ptr<TrackEntry>& entry, int completions);

  std::shared_ptr<const SkeletonData> data;
  LocalPose setup;
  std::shared_ptr<TrackEntry> current;
  // Entries made before, reused once nothing but this list holds them, so that changing the animation
  // takes nothing from the heap in steady play.
  std::vector<std::shared_ptr<TrackEntry>> entries;
  Listener onComplete;
  Tint tint;
};

}  // namespace cp
