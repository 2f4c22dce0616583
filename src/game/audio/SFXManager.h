#pragma once
#include <string>

#include "platform/core/Component.h"

namespace cp {
class AudioSource;
class Fields;
}  // namespace cp

namespace catpack {

// The sound effects, all played as one-shots on one source. One live instance, as for the music.
class SFXManager : public cp::Component {
 public:
  cp::AudioSource* Audio = nullptr;
  std::string button, bomb, coin, catDie, catRescue;  // clip names
  static inline SFXManager* sfxInstance = nullptr;
  bool sfxToggle = true;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFirstFrame() override;
  ~SFXManager() override;

  // Plays the clip once on the live instance's source, when effects are on.
  void PlaySFX(const std::string& audioClip, float volumeScale);
};

}  // namespace catpack
