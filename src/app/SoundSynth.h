#pragma once
#include <vector>

#include "app/Mixer.h"

namespace cp {

// The game's sounds, synthesized at start-up (mono, Mixer::kSampleRate). Pure functions: the same
// samples on every call and every run.
class SoundSynth {
 public:
  static std::vector<float> Button();     // a short soft pop
  static std::vector<float> Bomb();       // a low rumbling blast
  static std::vector<float> Coin();       // a bright two-note chime
  static std::vector<float> CatDie();     // a falling mew
  static std::vector<float> Jump();       // a quick upward chirp
  static std::vector<float> CatRescue();  // a rising four-note arpeggio
  // An 8-second loop (120 bpm, C Am F G): melody, bass and light drums; it loops without a seam.
  static std::vector<float> Music();

  // Registers every sound with the mixer under "button", "bomb", "coin", "catDie", "catRescue", "music".
  static void AddAll(Mixer& mixer);
};

}  // namespace cp
