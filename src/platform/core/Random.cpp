/*
 * Expands one seed into four state words and steps them with shifts and xors; both Range overloads
 * draw through Next, so they advance the same sequence.
 */
#include "platform/core/Random.h"

namespace cp {
namespace {

uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

uint32_t SplitMix(uint32_t& state) {
  uint32_t z = (state += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

void Random::Seed(uint32_t seed) {
  for (auto& word : s) word = SplitMix(seed);
}

uint32_t Random::Next() {
  const uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps extreme bounds from overflowing. The product's upper half scales
  // the draw: for (-2, 3), a draw of 0x80000000 gives -2 + 2 = 0.
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  return int(int64_t(min) + int64_t((uint64_t(Next()) * span) >> 32));
}

float Random::Range(float min, float max) {
  // 24 random bits over [0, 2^24 - 1] so that both ends are reachable.
  const float unit = float(Next() >> 8) / float((1u << 24) - 1);
  return min + (max - min) * unit;
}

}  // namespace cp
