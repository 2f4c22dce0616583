/*
 * Turns a curve and a progress value into an eased fraction. Evaluate clamps the progress, handles
 * the two special curves, then splits the enum value into a family and one of three forms. Only
 * the "in" form is written out per family; Out and InOut mirror and halve it, so a change to an
 * "in" formula alters all the curves derived from it. A single table serves name lookup in both
 * directions.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cp {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// The "in" form of each family; out and in-out are derived from it.
float InCurve(Ease family, float t) {
  switch (family) {
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InExpo:
      // Without the test, t = 0 would give 2^-10, about 0.001, and the curve would not start at
      // exactly 0.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::InCirc:
      return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::InBack:
      // Dips below zero early on: t = 0.5 gives about 0.338 - 0.425 = -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::InElastic:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    // InBounce has no case here because In handles it first.
    default:
      return t;
  }
}

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  // Four parabolic arcs, each lower than the one before.
  const auto arc = [&](float middle, float floor) {
    const float u = t - middle / d;
    return n * u * u + floor;
  };
  // Neighbouring arcs meet at height 1: at t = 1 / d this one gives 7.5625 / 2.75^2 = 1, and the
  // next gives 0.25 + 0.75 = 1.
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5f, 0.75f);
  if (t < 2.5f / d) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float In(Ease family, float t) {
  // Bounce is written in its "out" form, so here the "in" form is the mirrored one; Out mirrors it
  // back.
  return family == Ease::InBounce ? 1 - OutBounce(1 - t) : InCurve(family, t);
}
float Out(Ease family, float t) {
  // The "in" curve turned half a circle: for InQuad, t = 0.25 gives 1 - 0.75^2 = 0.4375.
  return 1 - In(family, 1 - t);
}
float InOut(Ease family, float t) {
  // Each half runs the "in" curve at double speed and half height, and both reach 0.5 in the
  // middle. For InQuad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

// Back's in-out form uses a larger overshoot than its in form, as is customary.
float InOutBack(float t) {
  constexpr float c = kBackInOut;
  return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                  : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

struct Entry {
  Ease ease;
  std::string_view name;
};

// A new Ease needs a row here; without one FromName cannot find it and Name calls it "linear".
constexpr std::array kNames{
    Entry{Ease::Linear, "linear"},
    Entry{Ease::InQuad, "easeInQuad"},
    Entry{Ease::OutQuad, "easeOutQuad"},
    Entry{Ease::InOutQuad, "easeInOutQuad"},
    Entry{Ease::InCubic, "easeInCubic"},
    Entry{Ease::OutCubic, "easeOutCubic"},
    Entry{Ease::InOutCubic, "easeInOutCubic"},
    Entry{Ease::InQuart, "easeInQuart"},
    Entry{Ease::OutQuart, "easeOutQuart"},
    Entry{Ease::InOutQuart, "easeInOutQuart"},
    Entry{Ease::InQuint, "easeInQuint"},
    Entry{Ease::OutQuint, "easeOutQuint"},
    Entry{Ease::InOutQuint, "easeInOutQuint"},
    Entry{Ease::InSine, "easeInSine"},
    Entry{Ease::OutSine, "easeOutSine"},
    Entry{Ease::InOutSine, "easeInOutSine"},
    Entry{Ease::InExpo, "easeInExpo"},
    Entry{Ease::OutExpo, "easeOutExpo"},
    Entry{Ease::InOutExpo, "easeInOutExpo"},
    Entry{Ease::InCirc, "easeInCirc"},
    Entry{Ease::OutCirc, "easeOutCirc"},
    Entry{Ease::InOutCirc, "easeInOutCirc"},
    Entry{Ease::InBack, "easeInBack"},
    Entry{Ease::OutBack, "easeOutBack"},
    Entry{Ease::InOutBack, "easeInOutBack"},
    Entry{Ease::InElastic, "easeInElastic"},
    Entry{Ease::OutElastic, "easeOutElastic"},
    Entry{Ease::InOutElastic, "easeInOutElastic"},
    Entry{Ease::InBounce, "easeInBounce"},
    Entry{Ease::OutBounce, "easeOutBounce"},
    Entry{Ease::InOutBounce, "easeInOutBounce"},
};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (ease == Ease::Linear) return t;
  if (ease == Ease::InOutBack) return InOutBack(t);
  // Within each family the enum lists in, out, in-out in that order.
  const int index = static_cast<int>(ease) - 1;
  // Integer division drops the form: InOutCubic is 6, so index is 5, the family is 1 + 3 = 4
  // (InCubic) and the remainder 2 selects InOut. Inserting an enumerator out of this pattern
  // shifts every later curve.
  const auto family = static_cast<Ease>(1 + index / 3 * 3);
  switch (index % 3) {
    case 0:
      return In(family, t);
    case 1:
      return Out(family, t);
    default:
      return InOut(family, t);
  }
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  for (const Entry& entry : kNames) {
    if (entry.name == name) return entry.ease;
  }
  return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
  for (const Entry& entry : kNames) {
    if (entry.ease == ease) return entry.name;
  }
  return "linear";
}

}  // namespace cp
