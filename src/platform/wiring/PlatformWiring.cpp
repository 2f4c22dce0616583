/*
 * Connects a platform's ready-made parts to a world, first as systems that take part in its
 * frames, then as services that other code looks up. PlatformParts holds only references, so
 * nothing is created or owned here. The UI, animation and audio parts are handed over twice
 * because they play both roles.
 */
#include "platform/wiring/PlatformWiring.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/core/World.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/Input.h"
#include "platform/net/ConnectivityProbe.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdQuality.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ServiceConfig.h"
#include "platform/storage/DeviceIdentifier.h"
#include "platform/storage/StoredSettings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"

namespace cp {

void WirePlatform(World& world, const PlatformParts& parts) {
  world.AddSystem(parts.inputStep);
  world.AddSystem(parts.ui);
  world.AddSystem(parts.animation);
  world.AddSystem(parts.audio);

  // These have to be in place before the scene is built, since animators look for the UiSystem as
  // they become active.
  world.Provide(parts.input);
  world.Provide(parts.physics);
  world.Provide(parts.audio);
  world.Provide(parts.clips);
  world.Provide(parts.ui);
  world.Provide(parts.animation);
  world.Provide(parts.tweens);
  world.Provide(parts.settings);
  world.Provide(parts.haptics);
  world.Provide(parts.probe);
  world.Provide(parts.ads);
  // PartsOf fills this from the same object as the ads part, which is then provided under two
  // types.
  world.Provide(parts.adQuality);
  world.Provide(parts.analytics);
  world.Provide(parts.attribution);
  world.Provide(parts.remoteConfig);
  world.Provide(parts.config);
  world.Provide(parts.device);
}

}  // namespace cp
