/*
 * Shows the service's banner or full-screen ad and turns released touches into close or click
 * calls on it. Whether an ad covers the screen is asked of the service on every call; what is kept
 * here is how long it has shown, gathered by Update and read by Draw for the countdown and the
 * ball. Draw and Release take the buttons from the same rectangles, so picture and touch area move
 * together.
 */
#include "app/AdOverlay.h"

#include <cmath>
#include <string>

#include "app/Palette.h"
#include "platform/services/TestAdsMediation.h"

namespace cp {
namespace {

bool Inside(DrawRect rect, Vec2 point) {
  return point.x >= rect.x && point.x <= rect.x + rect.w && point.y >= rect.y && point.y <= rect.y + rect.h;
}

}  // namespace

bool AdOverlay::Covering() const {
  return ads.ShowingAd().has_value();
}

void AdOverlay::Update(double realDelta) {
  bool showing = Covering();
  // The frame that first sees an ad adds nothing, as its delta began before the ad was noticed, so
  // the countdown starts from the full adSeconds.
  if (showing && wasShowing) shownFor += realDelta;
  if (!showing) shownFor = 0;
  wasShowing = showing;
}

bool AdOverlay::Release(Vec2 point) {
  if (!Covering()) return false;
  if (Inside(CloseButton(), point))
    ads.CloseShowingAd();
  else if (Inside(LearnMoreButton(), point))
    ads.ClickShowingAd();
  // True even when neither button was hit.
  return true;
}

void AdOverlay::Draw(VectorRenderer& draw, TextRenderer& text) {
  draw.SetSpace(Space::Screen);
  draw.SetModel({});
  if (ads.BannerVisible() && !Covering()) {
    DrawRect banner = Banner();
    // Banner() gives the bottom place; only y differs at the top.
    if (ads.BannerAt() == BannerPosition::Top) banner.y = 0;
    draw.FillRect(kLayer, banner, Palette::TextDark);
    draw.FillRect(kLayer, {banner.x + 6, banner.y + 6, banner.w - 12, banner.h - 12},
                  Palette::ButtonSecondary);
    text.Draw(draw, kLayer, "Test Ad  ·  Banner", 44, Palette::TextLight, {960, banner.y + banner.h / 2});
  }
  auto format = ads.ShowingAd();
  if (!format) return;
  bool rewarded = *format == AdFormat::RewardedVideo;
  draw.VerticalGradient(kLayer, {0, 0, 1920, 1080}, rewarded ? Rgb(0x3A0CA3) : Rgb(0x14213D),
                        rewarded ? Rgb(0x7209B7) : Rgb(0x264653));
  // A bouncing ball gives the "video" some motion.
  float phase = float(shownFor) * 2.5f;
  // The absolute cosine makes the bounce: y runs between 420 and 260, with a sharp turn at the low
  // point.
  draw.Circle(kLayer, {960 + 500 * std::sin(phase), 420 - 160 * std::fabs(std::cos(phase))}, 70,
              Palette::Coin);
  text.Draw(draw, kLayer, rewarded ? "Test Ad  ·  Rewarded video" : "Test Ad  ·  Interstitial", 72,
            Palette::TextLight, {960, 200});
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is up; the clamp
  // holds it at 0 while the ad stays open.
  int left = std::max(0, int(std::ceil(adSeconds - shownFor)));
  std::string countdown =
      rewarded ? "Reward in " + std::to_string(left) + " s" : "Ends in " + std::to_string(left) + " s";
  text.Draw(draw, kLayer, countdown, 56, Palette::CoinShine, {960, 620});
  DrawRect learn = LearnMoreButton();
  draw.RoundedRect(kLayer, learn, 30, Palette::ButtonPrimary);
  text.Draw(draw, kLayer, "Learn more", 56, Palette::TextLight,
            {learn.x + learn.w / 2, learn.y + learn.h / 2});
  DrawRect close = CloseButton();
  draw.Circle(kLayer, {close.x + close.w / 2, close.y + close.h / 2}, close.w / 2, Palette::Panel);
  Vec2 c{close.x + close.w / 2, close.y + close.h / 2};
  draw.Line(kLayer, c + Vec2{-25, -25}, c + Vec2{25, 25}, 10, Palette::TextDark);
  draw.Line(kLayer, c + Vec2{-25, 25}, c + Vec2{25, -25}, 10, Palette::TextDark);
}

}  // namespace cp
