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
class StoredSettings;
class Tweens;
class UiSystem;
class World;

// The parts every frontend gives a world, headless or on the desktop.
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
};

// Adds the systems in frame order (input before the UI, which routes this frame's touches to buttons; the
// physics world adds itself) and provides every service under its interface type.
void WirePlatform(World& world, const PlatformParts& parts);

}  // namespace cp
