#pragma once
#include <algorithm>
#include <vector>

#include "platform/anim/Color.h"
#include "platform/core/Math.h"

namespace cp {

// How a key leads to the next one: straight interpolation, or holding its value until the next key.
enum class Curve { Linear, Stepped };

template <typename T>
struct Keyframe {
  float time = 0;
  T value{};
  Curve curve = Curve::Linear;
};

inline float Mix(float a, float b, float f) {
  return a + (b - a) * f;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float f) {
  return a + (b - a) * f;
}
inline Color Mix(Color a, Color b, float f) {
  return {Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
}
inline bool Mix(bool a, bool, float) {
  return a;
}

// The value of a timeline at `time`: the first key's value before it, the last key's after it, and in
// between the two surrounding keys mixed by the earlier key's curve. `keys` is sorted and non-empty.
template <typename T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe<T>& key) { return t < key.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe<T>& previous = *(next - 1);
  if (previous.curve == Curve::Stepped) return previous.value;
  const float span = next->time - previous.time;
  return Mix(previous.value, next->value, span > 0 ? (time - previous.time) / span : 1.0f);
}

}  // namespace cp
