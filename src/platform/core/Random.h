#pragma once
#include <cstdint>

namespace cp {

// Seedable random numbers with the same sequence on every platform (xoshiro128**).
class Random {
 public:
  explicit Random(uint32_t seed = 0) { Seed(seed); }
  void Seed(uint32_t seed);

  // A whole number in [min, max): the top is excluded. Returns min when max <= min.
  int Range(int min, int max);
  // A float in [min, max]: both ends included.
  float Range(float min, float max);
  uint32_t Next();

 private:
  uint32_t s[4];
};

}  // namespace cp
