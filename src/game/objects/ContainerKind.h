#pragma once
#include "platform/core/Routine.h"

namespace catpack {

class GameSettings;
class PlayerManager;

// What sets one kind of cat container apart from the others; everything else is shared (CatContainer).
struct ContainerKind {
  const char* name;         // for messages
  const char* hitTextName;  // the scene object of the counter widget
  int GameSettings::*counter;
  int threshold;  // contacts needed to break it open
  const char* counterSuffix;
  float breakTimeScale;
  const char* releaseText;  // shown when it breaks
  float releaseTextSeconds;
  cp::Routine (PlayerManager::*release)();

  static const ContainerKind kCatbox;
  static const ContainerKind kCatbin;
  static const ContainerKind kCatcage;
};

}  // namespace catpack
