#include "tools/clap-host/vocal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace clihost {

namespace {

struct Note {
  double midi;   // pitch
  double beats;  // length in beats
  double level;  // relative loudness
  int vowel;     // index into kVowels
};

// A small phrase in D minor around the middle of a tenor/alto range.
constexpr std::array<Note, 8> kMelody{{
    {57.0, 1.0, 0.80, 0},  // A3  "a"
    {62.0, 1.5, 0.95, 1},  // D4  "o"
    {64.0, 0.5, 0.85, 0},  // E4
    {65.0, 1.0, 1.00, 2},  // F4  "e"
    {64.0, 1.0, 0.90, 0},  // E4
    {62.0, 1.5, 0.85, 1},  // D4
    {60.0, 0.5, 0.75, 2},  // C4
    {62.0, 2.0, 0.90, 0},  // D4, held
}};

struct Vowel {
  std::array<double, 4> freq;
  std::array<double, 4> bw;
  std::array<double, 4> gain;
};

constexpr std::array<Vowel, 3> kVowels{{
    {{800.0, 1150.0, 2900.0, 3900.0}, {80.0, 90.0, 120.0, 130.0}, {1.0, 0.50, 0.25, 0.10}},   // a
    {{450.0, 800.0, 2830.0, 3800.0}, {70.0, 80.0, 100.0, 130.0}, {1.0, 0.35, 0.12, 0.06}},    // o
    {{400.0, 2000.0, 2550.0, 3600.0}, {60.0, 100.0, 120.0, 150.0}, {1.0, 0.30, 0.20, 0.10}},  // e
}};

constexpr double kBeatSeconds = 0.5;  // 120 BPM

// Derivative of a Rosenberg glottal pulse (the lip radiation folded in), phase 0..1.
double glottal(double phase) {
  constexpr double open = 0.40;
  constexpr double close = 0.16;
  if (phase < open) return 0.5 * std::numbers::pi / open * std::sin(std::numbers::pi * phase / open);
  if (phase < open + close)
    return -0.5 * std::numbers::pi / close * std::sin(0.5 * std::numbers::pi * (phase - open) / close);
  return 0.0;
}

struct Resonator {
  double y1 = 0.0;
  double y2 = 0.0;
  double run(double x, double f, double bw, double rate) {
    const double r = std::exp(-std::numbers::pi * bw / rate);
    const double a1 = 2.0 * r * std::cos(2.0 * std::numbers::pi * std::min(f, 0.45 * rate) / rate);
    const double a2 = r * r;
    const double y = (1.0 - r) * x + a1 * y1 - a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

}  // namespace

std::vector<float> generate_vocal(double seconds, uint32_t rate) {
  if (!(seconds > 0.0) || rate == 0) return {};
  const auto frames = static_cast<std::size_t>(std::min(seconds, 3600.0) * rate);
  std::vector<double> out(frames, 0.0);
  double phrase = 0.0;
  for (const auto& n : kMelody) phrase += n.beats * kBeatSeconds;
  const double fs = rate;

  std::array<Resonator, 4> res{};
  double phase = 0.0;
  double midi_now = kMelody[0].midi;
  double level_now = 0.0;
  Vowel formant = kVowels[static_cast<std::size_t>(kMelody[0].vowel)];
  uint32_t noise = 22222u;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / fs;
    double tp = std::fmod(t, phrase + 0.5);  // half a second of breath between repeats
    std::size_t k = 0;
    double start = 0.0;
    while (k < kMelody.size() && tp >= start + kMelody[k].beats * kBeatSeconds) {
      start += kMelody[k].beats * kBeatSeconds;
      ++k;
    }
    const bool resting = k >= kMelody.size();
    const Note& note = kMelody[std::min(k, kMelody.size() - 1)];
    const double in_note = resting ? note.beats * kBeatSeconds : tp - start;

    // Portamento: glide towards the note's pitch over about 60 ms.
    midi_now += (note.midi - midi_now) * (1.0 - std::exp(-1.0 / (0.02 * fs)));
    // Vibrato fades in after 200 ms of a note.
    const double vib_depth = 0.35 * std::clamp((in_note - 0.2) / 0.3, 0.0, 1.0);
    const double midi = midi_now + vib_depth * std::sin(2.0 * std::numbers::pi * 5.5 * t);
    const double f0 = 440.0 * std::exp2((midi - 69.0) / 12.0);

    // Sung legato: level and vowel glide from note to note; the breath between repeats
    // of the phrase is silent.
    const double target_level = resting ? 0.0 : note.level;
    level_now += (target_level - level_now) * (1.0 - std::exp(-1.0 / (0.04 * fs)));
    const double swell = 0.85 + 0.15 * std::sin(2.0 * std::numbers::pi * t / phrase);
    const double level = level_now * swell;

    phase += f0 / fs;
    if (phase >= 1.0) phase -= std::floor(phase);
    noise = noise * 1664525u + 1013904223u;
    const double breath = (static_cast<double>(noise >> 8) / 8388608.0 - 1.0) * 0.02;
    const double src = (glottal(phase) + breath) * level;

    const Vowel& v = kVowels[static_cast<std::size_t>(note.vowel)];
    const double glide = 1.0 - std::exp(-1.0 / (0.03 * fs));
    double y = 0.0;
    for (std::size_t r = 0; r < 4; ++r) {
      formant.freq[r] += (v.freq[r] - formant.freq[r]) * glide;
      formant.bw[r] += (v.bw[r] - formant.bw[r]) * glide;
      formant.gain[r] += (v.gain[r] - formant.gain[r]) * glide;
      y += formant.gain[r] * res[r].run(src, formant.freq[r], formant.bw[r], fs);
    }
    out[i] = y;
  }
  double peak = 0.0;
  for (double x : out) peak = std::max(peak, std::abs(x));
  const double g = peak > 0.0 ? 0.5 / peak : 0.0;
  std::vector<float> result(frames);
  std::transform(out.begin(), out.end(), result.begin(), [g](double x) { return static_cast<float>(x * g); });
  return result;
}

}  // namespace clihost
