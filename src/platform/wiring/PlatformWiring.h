#pragma once

namespace cp {

class AdMediation;
class AdQuality;
class Analytics;
class AnimationSystem;
class Attribution;
class Audio;
class AudioLibrary;
class ConnectivityProbe;
class EngineSystem;
class Haptics;
class Input;
class PhysicsWorld;
class RemoteConfig;
struct ServiceConfig;
class StoredSettings;
class Tweens;
class UiSystem;
class World;
struct DeviceIdentifier;

// The parts a platform gives a world. Each platform (headless, desktop, ...) owns its parts and hands them
// over as one struct: fill it with designated initialisers, so every part is named where it is given.
struct PlatformParts {
  EngineSystem& inputStep;  // feeds Input in the input step
  Input& input;
  PhysicsWorld& physics;
  Audio& audio;
  AudioLibrary& clips;
  UiSystem& ui;
  AnimationSystem& animation;
  Tweens& tweens;
  StoredSettings& settings;
  Haptics& haptics;
  ConnectivityProbe& probe;
  AdMediation& ads;
  AdQuality& adQuality;
  Analytics& analytics;
  Attribution& attribution;
  RemoteConfig& remoteConfig;
  ServiceConfig& config;  // keys and service settings
  DeviceIdentifier& device;
};

// The parts of a platform whose members are named after them; `inputStep` is given apart, as each platform
// feeds Input its own way.
template <class Platform>
PlatformParts PartsOf(Platform& platform, EngineSystem& inputStep) {
  return {.inputStep = inputStep,
          .input = platform.input,
          .physics = platform.physics,
          .audio = platform.audio,
          .clips = platform.clips,
          .ui = platform.ui,
          .animation = platform.animation,
          .tweens = platform.tweens,
          .settings = platform.settings,
          .haptics = platform.haptics,
          .probe = platform.probe,
          .ads = platform.ads,
          .adQuality = platform.ads,
          .analytics = platform.analytics,
          .attribution = platform.attribution,
          .remoteConfig = platform.remoteConfig,
          .config = platform.config,
          .device = platform.device};
}

// Adds the systems in frame order (input before the UI, which routes this frame's touches to buttons; the
// physics world adds itself) and provides every service under its interface type.
void WirePlatform(World& world, const PlatformParts& parts);

}  // namespace cp
