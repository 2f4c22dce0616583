#pragma once
#include "app/DrawRect.h"
#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"
#include "platform/core/Math.h"

namespace cp {

class TestAdsMediation;

// What the local test-ads service shows, drawn over the game: a full-screen interstitial or rewarded video
// with its countdown, a close button and a "learn more" button; the banner along the bottom edge. While a
// full-screen ad shows it takes every touch: the close button closes the ad, the rest of the ad counts as
// a click on it.
class AdOverlay {
 public:
  static constexpr int kLayer = 2000000;

  AdOverlay(TestAdsMediation& ads, double adSeconds) : ads(ads), adSeconds(adSeconds) {}

  // Keeps the countdown: call once per frame with the real time that passed.
  void Update(double realDelta);
  void Draw(VectorRenderer& draw, TextRenderer& text);
  // A touch released at a reference-screen point. True when the overlay took it (an ad covers the screen).
  bool Release(Vec2 point);
  bool Covering() const;

  static DrawRect CloseButton() { return {1920 - 150, 40, 110, 110}; }
  static DrawRect LearnMoreButton() { return {960 - 260, 760, 520, 120}; }
  static DrawRect Banner() { return {960 - 640, 1080 - 110, 1280, 110}; }

 private:
  TestAdsMediation& ads;
  double adSeconds;
  double shownFor = 0;
  bool wasShowing = false;
};

}  // namespace cp
