#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/Mixer.h"
#include "app/SdlAudioBackend.h"
#include "app/SdlHaptics.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/net/ConnectivityProbe.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/ServiceConfig.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/services/SqliteAnalytics.h"
#include "platform/services/SqliteAttribution.h"
#include "platform/services/TestAdsMediation.h"
#include "platform/storage/DeviceIdentifier.h"
#include "platform/storage/FileStoredSettings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"
#include "platform/wiring/PlatformWiring.h"

namespace cp {

struct DesktopOptions {
  std::filesystem::path dataDir;    // empty: the usual place (DataDirectory)
  std::filesystem::path assetRoot;  // where config/services.json is
  bool openAudio = true;            // false: the mixer runs without a device (silent) until OpenAudio
};

// Every platform service and system of a world on the desktop: input fed from SDL events, the mixer on the
// sound card with the synthesized sounds, SDL haptics, stored settings, device id, analytics and
// attribution in the data directory, the local test-ads service and remote configuration from the shipped
// config, and the connectivity probe: a TCP connect to the configured host, or, with none (the shipped
// default), the local test network, which is always there so a ready video can be watched (in the browser:
// the browser's own online flag). Construct it after the world; give its Parts() to the world before any
// scene is built; destroy the world's objects before it. The browser build uses this same platform on SDL's
// emscripten port, with the data directory on the browser's storage.
// Throws std::runtime_error (or ServiceError) naming what could not be set up.
class DesktopPlatform {
 public:
  DesktopPlatform(World& world, const DesktopOptions& options);
  ~DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // One frame of real time. While a full-screen ad shows no game frame runs. Returns whether one ran.
  bool Step(float realSeconds);
  bool AppPaused() const { return adShowing || background; }
  // The app went to the background (a hidden browser tab, a minimised window) or came back: the game takes
  // the app pause path, as under a full-screen ad.
  void SetBackground(bool inBackground);
  PlatformParts Parts();
  // Opens the sound device, if it is not open; without one the game plays silently (logged).
  void OpenAudio();

  World& world;
  std::filesystem::path dataDir;
  ServiceConfig config;
  DeviceIdentifier device;
  Input input;
  InputSystem inputSystem{input};
  PhysicsWorld physics{world};
  Mixer mixer;
  SdlAudioBackend audioBackend{mixer};
  Audio audio{audioBackend};
  AudioLibrary clips;
  UiSystem ui;
  AnimationSystem animation;
  Tweens tweens;
  FileStoredSettings settings;
  SdlHaptics haptics;
  std::unique_ptr<ConnectivityProbe> ownedProbe;  // the kind the config asks for
  ConnectivityProbe& probe;
  TestAdsMediation ads;
  std::shared_ptr<ServiceDatabase> database;
  SqliteAnalytics analytics;
  SqliteAttribution attribution;
  RemoteConfigService remoteConfig;

 private:
  void UpdateAppPause();

  bool adShowing = false;
  bool background = false;
  bool appPaused = false;
};

}  // namespace cp
