#pragma once
#include "game/objects/Hazard.h"
#include "platform/core/Math.h"

namespace cp {
class AudioSource;
class Camera;
class Renderer;
}  // namespace cp

namespace catpack {

// A hazard that moves on its own (drone, scooter): it starts its own sound the first time it is seen on
// screen, and removes itself once it is far off to the left.
class OnScreenHazard : public Hazard {
 public:
  static constexpr float kRemoveLeftOfX = -23;

  // True until the first on-screen check has succeeded.
  bool sfxIsPlaying = true;

  void OnCreate() override;
  void OnFrame() override;

  // On screen: strictly inside the camera's pixel rectangle, and the renderer visible. Then the own sound
  // starts if effects are on, and the check is never made again, whether or not it played.
  void CheckVisibility();

 protected:
  using Hazard::Hazard;
  virtual bool PastRemovalLimit(cp::Vec3 position) const { return position.x < kRemoveLeftOfX; }

  cp::Renderer* m_renderer = nullptr;
  cp::Camera* m_camera = nullptr;
  cp::AudioSource* ownAudio = nullptr;  // the drone's or scooter's own sound

 private:
  bool OnScreen() const;
};

}  // namespace catpack
