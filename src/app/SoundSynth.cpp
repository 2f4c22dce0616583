#include "app/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace cp {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kRate = Mixer::kSampleRate;

std::size_t Samples(double seconds) {
  return std::size_t(std::lround(seconds * kRate));
}

double MidiToHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Fast linear attack, then exponential decay.
double Envelope(double t, double attack, double decayPerSecond) {
  return t < attack ? t / attack : std::exp(-(t - attack) * decayPerSecond);
}

// 1 until `release` seconds before `length`, then a linear fade to 0: every sound ends in silence.
double Gate(double t, double length, double release) {
  if (t >= length) return 0;
  return std::min(1.0, (length - t) / release);
}

// Deterministic white noise in -1..1 (xorshift32).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed) {}
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state;
};

// Renders `seconds` of sound, one `voice(t)` call per sample, t in seconds.
std::vector<float> Render(double seconds, const std::function<double(double)>& voice) {
  std::vector<float> out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(voice(double(i) / kRate));
  return out;
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0)
    for (float& s : samples) s *= peak / loudest;
}

// Adds a note into `out` starting at `start` seconds: `wave(phase)` with phase in cycles.
void AddNote(std::vector<float>& out, double start, double length, double hz, double level, double decay,
             double (*wave)(double)) {
  std::size_t first = Samples(start), count = Samples(length);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    double t = double(i) / kRate;
    double amplitude = level * Envelope(t, 0.006, decay) * Gate(t, length, 0.03);
    out[first + i] += float(amplitude * wave(hz * t));
  }
}

double Bell(double phase) {
  return std::sin(kTau * phase) + 0.3 * std::sin(kTau * 2 * phase);
}
double Triangle(double phase) {
  double f = phase - std::floor(phase);
  return 4 * std::fabs(f - 0.5) - 1;
}
double SoftSquare(double phase) {
  return std::sin(kTau * phase) + std::sin(kTau * 3 * phase) / 3 + std::sin(kTau * 5 * phase) / 5;
}
double Warm(double phase) {
  return std::sin(kTau * phase) + 0.25 * std::sin(kTau * 2 * phase);
}

}  // namespace

std::vector<float> SoundSynth::Button() {
  const double length = 0.09;
  double phase = 0;
  auto samples = Render(length, [&](double t) {
    double hz = 1200 * std::pow(700.0 / 1200.0, t / length);  // quick downward glide
    phase += hz / kRate;
    return (std::sin(kTau * phase) + 0.3 * std::sin(2 * kTau * phase)) * Envelope(t, 0.002, 40) *
           Gate(t, length, 0.01);
  });
  Normalize(samples, 0.8f);
  return samples;
}

std::vector<float> SoundSynth::Bomb() {
  const double length = 0.9;
  Noise noise(0xB0B);
  double low = 0, thumpPhase = 0;
  auto samples = Render(length, [&](double t) {
    // Noise through a low-pass whose cutoff falls: a crack that turns into a rumble.
    double cutoff = 3000 * std::pow(200.0 / 3000.0, t / length);
    low += (1 - std::exp(-kTau * cutoff / kRate)) * (noise.Next() - low);
    thumpPhase += (90 * std::pow(35.0 / 90.0, t / length)) / kRate;
    double thump = std::sin(kTau * thumpPhase) * std::exp(-t * 6);
    return (1.6 * low + thump) * Envelope(t, 0.003, 4.5) * Gate(t, length, 0.1);
  });
  Normalize(samples, 0.9f);
  return samples;
}

std::vector<float> SoundSynth::Coin() {
  std::vector<float> samples(Samples(0.38));
  AddNote(samples, 0, 0.08, 987.77, 1, 6, SoftSquare);       // B5
  AddNote(samples, 0.08, 0.30, 1318.51, 1, 12, SoftSquare);  // E6
  Normalize(samples, 0.6f);
  return samples;
}

std::vector<float> SoundSynth::CatDie() {
  const double length = 0.5;
  double phase = 0;
  auto samples = Render(length, [&](double t) {
    // Up a little, then a long fall, with a slight vibrato: a sad "mew".
    double hz = t < 0.1 ? 600 + 2500 * t : 850 - (470 * (t - 0.1) / (length - 0.1));
    hz *= 1 + 0.03 * std::sin(kTau * 7 * t);
    phase += hz / kRate;
    double tone =
        std::sin(kTau * phase) + 0.5 * std::sin(2 * kTau * phase) + 0.25 * std::sin(3 * kTau * phase);
    return tone * Envelope(t, 0.02, 1.5) * Gate(t, length, 0.2);
  });
  Normalize(samples, 0.6f);
  return samples;
}

std::vector<float> SoundSynth::Jump() {
  const double length = 0.16;
  double phase = 0;
  auto samples = Render(length, [&](double t) {
    // A quick upward chirp: the hop of a small cat.
    double hz = 380 + 1400 * t / length;
    phase += hz / kRate;
    return std::sin(kTau * phase) * Envelope(t, 0.005, 14) * Gate(t, length, 0.03);
  });
  Normalize(samples, 0.45f);
  return samples;
}

std::vector<float> SoundSynth::CatRescue() {
  const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  std::vector<float> samples(Samples(0.08 * 3 + 0.35));
  for (int i = 0; i < 4; ++i) AddNote(samples, 0.08 * i, 0.35, MidiToHz(notes[i]), 1, 8, Bell);
  Normalize(samples, 0.5f);
  return samples;
}

std::vector<float> SoundSynth::Music() {
  const double eighth = 0.25;  // 120 beats a minute
  const int bars = 4, slotsPerBar = 8;
  std::vector<float> music(Samples(eighth * bars * slotsPerBar));
  // One row per bar over C, Am, F, G; -1 is a rest.
  const int melody[bars][slotsPerBar] = {{76, 79, 84, 79, 76, -1, 74, 72},
                                         {72, 76, 81, 79, 76, -1, 72, 74},
                                         {77, 81, 84, 81, 79, -1, 77, 76},
                                         {74, 79, 83, 79, 74, 76, 79, -1}};
  const int roots[bars] = {48, 45, 41, 43};  // C3 A2 F2 G2
  for (int bar = 0; bar < bars; ++bar) {
    for (int slot = 0; slot < slotsPerBar; ++slot) {
      double start = (bar * slotsPerBar + slot) * eighth;
      if (int note = melody[bar][slot]; note >= 0)
        AddNote(music, start, eighth, MidiToHz(note), 0.25, 5, Warm);
      int bass = roots[bar] + (slot % 4 == 2 ? 7 : 0);  // root, root, fifth, root
      AddNote(music, start, eighth, MidiToHz(bass), 0.35, 6, Triangle);
    }
  }
  // Drums: a soft kick on beats 1 and 3, a short hi-hat on every off-beat.
  Noise noise(0xCA7);
  for (int slot = 0; slot < bars * slotsPerBar; ++slot) {
    std::size_t first = Samples(slot * eighth);
    for (std::size_t i = 0; i < Samples(eighth); ++i) {
      double t = double(i) / kRate;
      double gate = Gate(t, eighth, 0.03);
      if (slot % 4 == 0)
        music[first + i] +=
            float(0.4 * std::sin(kTau * (100 * t - 60 * t * t)) * Envelope(t, 0.002, 18) * gate);
      if (slot % 2 == 1) music[first + i] += float(0.05 * noise.Next() * Envelope(t, 0.001, 60) * gate);
    }
  }
  Normalize(music, 0.6f);
  return music;
}

void SoundSynth::AddAll(Mixer& mixer) {
  mixer.AddClip("button", Button());
  mixer.AddClip("bomb", Bomb());
  mixer.AddClip("coin", Coin());
  mixer.AddClip("catDie", CatDie());
  mixer.AddClip("catRescue", CatRescue());
  mixer.AddClip("jump", Jump());
  mixer.AddClip("music", Music());
}

}  // namespace cp
