#pragma once
#include <cstdint>
#include <optional>

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/World.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/net/ScriptedConnectivityProbe.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingAttribution.h"
#include "platform/services/ScriptedRemoteConfig.h"
#include "platform/services/ServiceConfig.h"
#include "platform/services/TestAdsMediation.h"
#include "platform/storage/DeviceIdentifier.h"
#include "platform/storage/MemoryStoredSettings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"
#include "platform/wiring/PlatformWiring.h"

namespace cp {

// How the headless services behave.
struct HeadlessOptions {
  bool rewarded = true;  // the ad service fills rewarded videos, interstitials and banners
  bool interstitial = true;
  bool banner = true;
  double adSeconds = 1.0;
  bool attributionStarts = true;
  int probeResult = ConnectivityProbe::kReachable;
  RemoteScript remote;  // no values: every fetch fails
};

// Every platform service and system of a world without a window: scripted input, recording audio and
// haptics, stored settings in memory, a scripted probe, scripted ads and remote configuration, recording
// analytics and attribution, and the real physics, UI, animation and tweens. Construct it after the world;
// give its Parts() to the world (WirePlatform, or SetUpGame with the game) before any scene is built. It
// must outlive the world's objects (destroy the world's objects first).
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(World& world, HeadlessOptions options = {});
  ~HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // One frame of 1/fps s of real time. While a full-screen ad shows, the game is app-paused: the ad service
  // still runs, but no game frame does. Returns whether a game frame ran.
  bool Step(float realSeconds);
  bool AppPaused() const { return appPaused; }
  PlatformParts Parts();

  World& world;
  Input input;
  ScriptedInput scriptedInput{input};
  PhysicsWorld physics{world};
  RecordingAudio audioBackend;
  Audio audio{audioBackend};
  AudioLibrary clips;
  UiSystem ui;
  AnimationSystem animation;
  Tweens tweens;
  MemoryStoredSettings settings;
  RecordingHaptics haptics;
  ScriptedConnectivityProbe probe;
  TestAdsMediation ads;
  RecordingAnalytics analytics;
  RecordingAttribution attribution;
  ScriptedRemoteConfig remoteConfig;
  ServiceConfig config;  // defaults; a game harness loads the asset folder's config/services.json into it
  DeviceIdentifier device{"headless-device"};

 private:
  bool appPaused = false;
  double realTime = 0;  // including the time the app spent paused
};

}  // namespace cp
