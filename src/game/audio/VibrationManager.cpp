/*
 * Drives the device's vibration through one registered instance, which starts the haptics service
 * on its first frame and then uses it for each buzz.
 */
#include "game/audio/VibrationManager.h"

#include "game/SingleInstance.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/haptics/Haptics.h"

namespace catpack {

void VibrationManager::Describe(cp::Fields& fields) {
  fields.Add("vibrationToggle", &VibrationManager::vibrationToggle);
  fields.Static("vibrationInstance", &vibrationInstance);
}

void VibrationManager::OnCreate() {
  RegisterSingleInstance(*this, vibrationInstance);
}

void VibrationManager::OnFirstFrame() {
  if (vibrationInstance == this) GetWorld().Service<cp::Haptics>().Initialise();
}

VibrationManager::~VibrationManager() {
  ReleaseSingleInstance(*this, vibrationInstance);
}

void VibrationManager::Vibrating() {
  // The switch of the live instance counts, not that of the object called, and an instance must
  // already be registered.
  VibrationManager& live = *vibrationInstance;
  if (!live.vibrationToggle) return;
  live.GetWorld().Service<cp::Haptics>().Vibrate(kVibrationMilliseconds);
  cp::Log::Info("Vibrating");
}

}  // namespace catpack
