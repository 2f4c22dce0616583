#pragma once
#include "platform/core/Component.h"

namespace cp {
class Fields;
}

namespace catpack {

// The vibration motor. One live instance, as for the music.
class VibrationManager : public cp::Component {
 public:
  static constexpr int kVibrationMilliseconds = 25;
  static inline VibrationManager* vibrationInstance = nullptr;
  bool vibrationToggle = true;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFirstFrame() override;
  ~VibrationManager() override;

  // A short buzz on the live instance, when vibration is on.
  void Vibrating();
};

}  // namespace catpack
