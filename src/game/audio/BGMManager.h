#pragma once
#include "platform/core/Component.h"

namespace cp {
class AudioSource;
class Fields;
}  // namespace cp

namespace catpack {

// The background music. One live instance serves the whole process: it survives scene loads, and a copy
// that arrives with a later scene removes itself.
class BGMManager : public cp::Component {
 public:
  static inline BGMManager* bgmInstance = nullptr;
  bool bgmToggle = false;
  cp::AudioSource* BGM_Audio = nullptr;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFirstFrame() override;
  ~BGMManager() override;

  // Plays or pauses the live instance's music after its switch.
  void PlayBGM();
};

}  // namespace catpack
