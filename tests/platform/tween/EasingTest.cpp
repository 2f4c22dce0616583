/*
 * Checks the easing curves in two ways: a sweep over a list of curve names for what the curves
 * have in common, and a table of single points that pin down shapes. The sweep goes from text to
 * enum value and back, then samples both ends. Both tests call static functions only, so they
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/tween/Easing.h"

namespace cp {
namespace {

constexpr const char* kAllNames[] = {
    "linear",          "easeInQuad",    "easeOutQuad",    "easeInOutQuad",    "easeInCubic",  "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",   "easeOutQuart",   "easeInOutQuart",   "easeInQuint",  "easeOutQuint",
    "easeInOutQuint",  "easeInSine",    "easeOutSine",    "easeInOutSine",    "easeInExpo",   "easeOutExpo",
    "easeInOutExpo",   "easeInCirc",    "easeOutCirc",    "easeInOutCirc",    "easeInBack",   "easeOutBack",
    "easeInOutBack",   "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBounce", "easeOutBounce",
    "easeInOutBounce",
};

TEST(Easing, EveryCurveRunsFromZeroToOneAndRoundTripsItsName) {
  for (const char* name : kAllNames) {
    SCOPED_TRACE(name);
    const std::optional<Ease> ease = Easing::FromName(name);
    // Stops the test here on an unknown name, since the lines below dereference the optional.
    ASSERT_TRUE(ease.has_value());
    EXPECT_EQ(Easing::Name(*ease), name);
    // The textbook exponential curves miss an end by 2^-10, about 0.00098, which this tolerance
    // just admits.
    EXPECT_NEAR(Easing::Evaluate(*ease, 0), 0, 1e-3f);
    EXPECT_NEAR(Easing::Evaluate(*ease, 1), 1, 1e-3f);
    EXPECT_EQ(Easing::Evaluate(*ease, -1), Easing::Evaluate(*ease, 0));  // progress is clamped
  }
  // One letter short of a valid name, so a lookup that accepted prefixes would fail here.
  EXPECT_FALSE(Easing::FromName("easeInOutSin").has_value());
}

TEST(Easing, KnownValues) {
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    Ease ease;
    float t, expected;
  };
  // OutCubic at 0.5 is 1 - 0.5^3 = 0.875. InBack dips below zero before it rises, so results must
  // not be clamped to 0..1 even though progress is.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InOutSine, 0.25f, (1 - std::cos(pi / 4)) / 2},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutExpo, 0.25f, std::pow(2.0f, -5.0f) / 2},
      {Ease::InOutExpo, 0.75f, 1 - std::pow(2.0f, -5.0f) / 2},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutQuart, 0.25f, 0.5f * std::pow(0.5f, 4.0f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBack, 0.5f, -0.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f);
  }
}

}  // namespace
}  // namespace cp
