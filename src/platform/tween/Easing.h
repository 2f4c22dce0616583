#pragma once
#include <optional>
#include <string_view>

namespace cp {

// The easing curves a tween can follow. Each maps progress t in [0, 1] to an eased fraction with
// f(0) = 0 and f(1) = 1 (back and elastic overshoot in between).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

class Easing {
 public:
  // The eased fraction for progress t; t is clamped to [0, 1].
  static float Evaluate(Ease ease, float t);
  // Curves by their content names: "linear", "easeInQuad", "easeOutQuad", "easeInOutQuad", ...,
  // "easeInOutSine", "easeInOutExpo", ... "easeInOutBounce". Nothing for an unknown name.
  static std::optional<Ease> FromName(std::string_view name);
  static std::string_view Name(Ease ease);
};

}  // namespace cp
